// A designed decomposition of U rather than a judged one: the record every
// design (synthesis.h, bcnf.h, fourth.h) fills, with the steps that reached
// it, so that a student can redo them by hand and land on the same schemas,
// and the proof they share, by the chase and the checks. Everything here is
// exact or not decided; past a work limit nothing is guessed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/bitset.h"
#include "check/closure.h"
#include "check/limits.h"
#include "check/normal_forms.h"
#include "check/rules.h"
#include "check/tristate.h"
#include "input/model.h"

// One step towards a design, in the order taken:
// - csoport: the cover's members with left side bal make the schema sema,
//   bal with their right-hand columns jobbak, together with the members on
//   each left side tars_bal[i] equivalent to bal (the same closure), with
//   their right-hand columns tars_jobb[i], as Bernstein's synthesis merges
//   them;
// - benne: the schema sema is dropped, being inside the schema egyik;
// - kulcs: no schema holds a key of U, so the key sema is added;
// - marad: every schema of the synthesis is in BCNF: the synthesis is the
//   BCNF decomposition;
// - egesz: U itself is in the normal form sought: it is its own design;
// - atmeno: the member bal->jobbak[0] of the cover is dropped before the
//   schemas are made, as the members left and the equivalences of the
//   left sides merged into one group imply it (Bernstein's synthesis);
// - vagas: the schema sema is split on its violation bal->jobbak[0] into
//   egyik = bal+ n sema and masik = bal u (sema - bal+).
enum class lepesfajta : int8_t { csoport, benne, kulcs, marad, vagas, egesz, atmeno };

struct tervlepes {
  lepesfajta fajta = lepesfajta::csoport;
  std::vector<int32_t> bal, jobbak, sema, egyik, masik;  // column order
  std::vector<std::vector<int32_t>> tars_bal, tars_jobb;
};

// A designed decomposition of U and its proof. kesz is false when it was not
// decided (the cover, a key or a violation was past its limit): the rest is
// empty then, and miert says which step stopped it.
struct tervezet {
  bool kesz = false;
  std::string miert;
  bool korlat = false;                       // the design's own work limit stopped it
  std::vector<std::vector<int32_t>> semak;   // each in column order
  dontes vesztesegmentes = dontes::nyitott;  // by the chase
  dontes megorzo = dontes::nyitott;          // every member of F preserved
  std::vector<int> formak;                   // each schema's, as normalforma::forma
  std::vector<size_t> elveszett;             // the members of F not preserved
  std::vector<tervlepes> lepesek;
};

// What both designs share. The proof of out.semak: lossless by the chase
// under fedes (an equivalent list), whether each member of f (model order)
// is preserved (elveszett: those that are not), and each schema's normal
// form. A chase costs its rows times its columns and members, counted in
// munka with the closures' work, all within hatar; past it, or when a check
// is not decided, the answer stays nyitott. Returns 0, or 1 with hiba set.
int bizonyit(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
             const korlatok& keret, uint64_t hatar, tervezet& out, std::string& hiba);

// Empties out, a design not decided: miert says why, korlat whether the
// design's own work limit stopped it. Returns 0, as the designs do then.
int nem_dontott(tervezet& out, const char* miert, bool korlat);
// Why a design stopped at a schema too wide to list the sets of.
extern const char* const tul_szeles;

// Drops each schema of semak inside another (the later one of two equal),
// appending a benne step for each. Returns false when e's work passed hatar.
bool tartalmazottak(lezaro& e, uint64_t hatar, std::vector<std::vector<int32_t>>& semak,
                    std::vector<tervlepes>& lepesek);
