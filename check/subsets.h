// Subsets of a small base set by increasing size, skipping those above a
// dead set: the enumeration behind the keys and the normal forms of a
// sub-schema, where "dead" means "holds a key".
//
// The base is {0 .. d-1} with d <= 64, a set is a mask. A set of size k+1 is
// offered only when every subset of it of size k was declared alive, so no
// superset of a dead set is ever offered. The empty set starts alive and is
// not offered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/bitset.h"

struct reszhalmazok {
  int meret = 0;                          // d
  std::vector<uint64_t> szint;            // the alive sets of the current size, sorted
  std::vector<uint64_t> kovetkezo_szint;  // the alive sets of the next size so far
  size_t i = 0;                           // the next offer extends szint[i] ...
  int bit = 0;                            // ... by this element
  uint64_t munka = 0;                     // look-ups made, for work limits
};

void indit(reszhalmazok& r, int d);
// The next set to offer; false when there is none left.
bool ajanl(reszhalmazok& r, uint64_t& x);
// Declares the set last offered alive: its supersets may be offered.
void el(reszhalmazok& r, uint64_t x);

// Puts the columns alap[i] for each bit i of mask into x.
void maszkot_betesz(halmaz& x, const std::vector<int32_t>& alap, uint64_t mask);

// The order of elobb() for masks over columns listed in column order: by
// size, then the set holding the least column of those in one only.
inline bool maszk_elobb(uint64_t p, uint64_t q) {
  const int n = __builtin_popcountll(p), k = __builtin_popcountll(q);
  if (n != k) return n < k;
  const uint64_t diff = p ^ q;
  return (p & diff & -diff) != 0;
}
