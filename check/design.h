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
#include "check/limits.h"
#include "check/normal_forms.h"
#include "check/rules.h"
#include "check/tristate.h"
#include "input/model.h"

// The projected dependencies of a sub-schema R: a minimal cover of every
// X->A with X within R, A in R - X and A in X+ (the closure under F). Each
// member has one right-hand column and a left side in column order; no
// member follows from the others, and no left-hand column can go. Members
// are in the order of their left sides by size, then by columns, then by
// right-hand column. ok says what stopped it when it was not decided; tagok
// is empty then.
struct vetites {
  bool kesz = false;
  akadaly ok = akadaly::nincs;
  szabalyok tagok;
};

// Projects F, whose closures e makes (its list, members left out not
// counted), on r: of the members that can fire from R's columns and lead
// into R, each column outside R is eliminated in turn (the one making the
// fewest pairs first): X->C and CY->B give X u Y -> B, unless trivial or
// implied by a member on a smaller left side; what is left, all within R,
// is made a minimal cover, its members on the largest left sides tested
// first for being redundant. Returns 0; 1 when e's work passed hatar.
int vetit(lezaro& e, const halmaz& r, uint64_t hatar, vetites& out);
// All rows of relaciok projected, each within sema_keret of work and all
// within keret; rows with equal sets share a projection.
void vetitesek(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
               uint64_t sema_keret, uint64_t keret, std::vector<vetites>& out);

// One step towards a design, in the order taken:
// - csoport: the cover's members with left side bal make the schema sema,
//   bal with their right-hand columns jobbak;
// - benne: the schema sema is dropped, being inside the schema egyik;
// - kulcs: no schema holds a key of U, so the key sema is added;
// - marad: every schema of the synthesis is in BCNF: the synthesis is the
//   BCNF decomposition;
// - vagas: the schema sema is split on its violation bal->jobbak[0] into
//   egyik = bal+ n sema and masik = bal u (sema - bal+).
enum class lepesfajta : int8_t { csoport, benne, kulcs, marad, vagas };

struct tervlepes {
  lepesfajta fajta = lepesfajta::csoport;
  std::vector<int32_t> bal, jobbak, sema, egyik, masik;  // column order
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

// The 3NF synthesis of m's attributes from the minimal cover fedes (in its
// order), whose closures e makes: one schema a left side of the cover, it
// and its right-hand columns, in the order the left sides first come; then,
// when no schema holds a key of U, a key schema: the first of kulcsok (all
// keys, by size then columns; not decided unless kulcsok_kesz);
// then each schema inside another dropped, the later one of two equal.
// Proved as bizonyit() says. The work of closures and chases is kept
// within keret.szintezis. Returns 0, or 1 with hiba set when a chase could
// not be allocated.
int szintetizal(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
                const std::vector<halmaz>& kulcsok, bool kulcsok_kesz,
                const korlatok& keret, tervezet& out, std::string& hiba);

// The BCNF decomposition from the synthesis szintezis (decided): itself
// when every schema is in BCNF; else each schema in turn, and the schemas
// it is split into, split on its least violation X->A (X least by size,
// then by columns, then A least) into X+ n S and X u (S - X+) until each is
// in BCNF, depth first; then each schema inside another dropped. Proved as
// bizonyit() says; the work within keret.bcnf. Returns 0, or 1 with hiba
// set when a chase could not be allocated.
int bcnf_bont(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
              const tervezet& szintezis, const korlatok& keret, tervezet& out,
              std::string& hiba);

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
