// Closures X+ under a list of dependencies, by the counter method.
//
// Members with one left side form a group. A closure counts, for each group
// it reaches, the left-hand columns not yet in it, and fires the group's
// members when the count reaches zero; so a closure costs no more than the
// occurrences, on left sides, of the columns it holds, whatever the size of
// the list. Counts are reset lazily, by round numbers, so that a closure
// that touches a few groups of a million does not pay for the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chase/lists.h"
#include "check/bitset.h"
#include "check/rules.h"

struct lezaro {
  size_t oszlopszam = 0;
  // Group g: left-hand columns csoport_bal[bal_kezdet[g] .. bal_kezdet[g + 1]),
  // members tagok[tag_kezdet[g] .. tag_kezdet[g + 1]).
  std::vector<uint32_t> bal_kezdet, tag_kezdet;
  std::vector<int32_t> csoport_bal, tagok;
  std::vector<int32_t> ures_bal;  // groups with an empty left side
  std::vector<int32_t> jobb;      // [member]: its right-hand column
  std::vector<char> kihagy;       // [member]: left out, as if not in the list
  listak elo;                     // [column]: the groups whose left side holds it
  // Scratch: group g's count of missing columns is hatra[g] when kor[g] is
  // the current round, most.
  std::vector<uint32_t> hatra, kor;
  uint32_t most = 0;
  // The closure's columns as they came, each followed once.
  std::vector<int32_t> varolista;
  halmaz zarat;  // meghataroz's closure
  halmaz uj;     // columns a closure gained at once
  // The closures of single columns, when known (an empty set where not
  // yet): a closure that gains a column gains its closure at once. Only for
  // an engine none of whose members is left out.
  std::vector<halmaz> egyes;
  // Operations done so far, for the work limits of the checks: group
  // occurrences visited, members fired and words copied.
  uint64_t munka = 0;
  // With multivalued dependencies, closures are made under them and the
  // members fd together, through the dependency basis (tobbel_zar); the
  // counters above are not used then, nor kihagy.
  tobbsor tobbek;
  szabalyok fd;
};

// The closure engine of f over oszlopszam columns; member k of the engine is
// member k of f.
lezaro lezarot_epit(const szabalyok& f, size_t oszlopszam);

// From now on e's closures are under its members and t together.
void tobbel_zar(lezaro& e, const szabalyok& f, const tobbsor& t);

// The columns on some left side of e's members, and of its multivalued
// dependencies on either side: only they can make a closure grow.
halmaz bal_oszlopok(const lezaro& e);

// z := x+. Given cel, it stops as soon as z holds all of cel, so z may then
// be less than x+. Returns whether z holds cel (true without cel).
bool lezartja(lezaro& e, const halmaz& x, halmaz& z, const halmaz* cel = nullptr);
// Whether the empty set's closure can hold a column: only through a member
// with an empty left side, or a multivalued one (X->>Y with W->A gives
// X->A). When false, every closure of the empty set is empty.
bool ures_lezart_lehet(const lezaro& e);
// Whether a is in x+, stopping as soon as it is found.
bool meghataroz(lezaro& e, const halmaz& x, int32_t a);

// Fills e.egyes, the closures of the single columns, as lower bounds of
// other closures: the closures of the columns of X all lie in X+. Leaves it
// empty when they would take more than 64 MB or more work than keret; they
// only save work.
void egyes_lezartak(lezaro& e, uint64_t keret);
// Whether some column of x has a in its closure in e.egyes: then a is in
// x+. False when e.egyes is empty.
bool egyesbol(const lezaro& e, const halmaz& x, int32_t a);
