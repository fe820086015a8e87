// Designing a decomposition of U rather than judging one: each sub-schema's
// projected dependencies, a 3NF synthesis and a BCNF decomposition of U,
// each proved by the chase and the checks, with the steps that reached it,
// so that a student can redo them by hand and land on the same schemas.
// Everything here is exact or not decided; past a work limit nothing is
// guessed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/bitset.h"
#include "check/closure.h"
#include "check/rules.h"
#include "input/model.h"

// The projected dependencies of a sub-schema R: a minimal cover of every
// X->A with X within R, A in R - X and A in X+ (the closure under F). Each
// member has one right-hand column and a left side in column order; no
// member follows from the others, and no left-hand column can go. Members
// are in the order of their left sides by size, then by columns, then by
// right-hand column. kesz is false when the work limit stopped it; tagok is
// empty then.
struct vetites {
  bool kesz = false;
  szabalyok tagok;
};

// Projects F, whose closures e makes, on r. Returns 0, or 1 when e's work
// passed hatar (out.kesz false).
int vetit(lezaro& e, const halmaz& r, uint64_t hatar, vetites& out);

// One step towards a design, in the order taken:
// - csoport: the cover's members with left side bal make the schema sema,
//   bal with their right-hand columns jobbak;
// - benne: the schema sema is dropped, being inside the schema hol (an
//   index into the schemas of the design as it stood then);
// - kulcs: no schema holds a key of U, so the key sema is added;
// - marad: every schema of the synthesis is in BCNF: the synthesis is the
//   BCNF decomposition;
// - vagas: the schema sema is split on its violation bal->jobbak[0] into
//   egyik = bal+ n sema and masik = bal u (sema - bal+).
enum class lepesfajta : int8_t { csoport, benne, kulcs, marad, vagas };

struct tervlepes {
  lepesfajta fajta = lepesfajta::csoport;
  std::vector<int32_t> bal, jobbak, sema, egyik, masik;  // column order
  int32_t hol = -1;
};

// A designed decomposition of U and its proof. kesz is false when it was not
// decided (the cover, a key or a violation was past its limit): the rest is
// empty then, and miert says which step stopped it.
struct tervezet {
  bool kesz = false;
  std::string miert;
  std::vector<std::vector<int32_t>> semak;  // each in column order
  bool vesztesegmentes = false;             // by the chase
  bool megorzo = false;                     // every member of F preserved
  std::vector<int> formak;                  // each schema's, as normalforma::forma
  std::vector<size_t> elveszett;            // BCNF: the members of F not preserved
  std::vector<tervlepes> lepesek;
};

// The 3NF synthesis of m's attributes under F (f, in model order) from the
// minimal cover fedes, whose closures e makes, and the keys of U (kulcsok,
// all of them, by size then columns): one schema a left side of the cover
// (it and its right-hand columns), in the order of the cover's members; a
// key schema (the first key) when no schema holds a key; each schema inside
// another dropped, the later one of two equal. Then proved: lossless by the
// chase, every member of f preserved, each schema's form. Returns 0, or 1
// with hiba set when a chase could not be allocated.
int szintetizal(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
                const std::vector<halmaz>& kulcsok, uint64_t hatar, tervezet& out,
                std::string& hiba);

// The BCNF decomposition from the synthesis szintezis (decided): itself
// when every schema is in BCNF; else each schema in turn, and the schemas it
// is split into, split on its first violation X->A (the least X by size,
// then by columns, then the least A) until each is in BCNF. Proved: lossless
// by the chase, each schema's form, and elveszett, the members of f (model
// order) not preserved. Returns 0, or 1 with hiba set when a chase could
// not be allocated.
int bcnf_bont(const modell& m, lezaro& e, const szabalyok& f, const tervezet& szintezis,
              uint64_t hatar, tervezet& out, std::string& hiba);
