// Multivalued dependencies in the checks: the dependency basis (Beeri),
// closures and implication under functional and multivalued dependencies
// together, 4NF of a sub-schema and the 4NF decomposition of U.
//
// Below, F are the functional dependencies (one right-hand column each), M
// the multivalued ones, U all columns. A member X->A of F counts as X->>A
// where the basis is made, and X->A follows from F and M exactly when A is
// in X, or {A} is a block of the basis of X and A is the right side of a
// member of F whose left side does not hold it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/bitset.h"
#include "check/design.h"
#include "check/limits.h"
#include "check/rules.h"
#include "input/model.h"

// m's multivalued dependencies, in input order.
tobbsor modell_tobbjei(const modell& m);

// The dependency basis of x: the blocks that partition U - X, ordered by
// their least columns. The work done (set words touched) is added to munka.
std::vector<halmaz> fuggosegi_bazis(const tobbsor& t, const szabalyok& f, const halmaz& x,
                                    size_t oszlopszam, uint64_t& munka);

// z := X+ under F and M together.
void vegyes_lezart(const tobbsor& t, const szabalyok& f, const halmaz& x,
                   size_t oszlopszam, halmaz& z, uint64_t& munka);

// Whether X->>Y follows from F and M: Y - X is a union of blocks of the
// basis of X.
bool tobb_kovetkezik(const tobbsor& t, const szabalyok& f, const halmaz& x,
                     const halmaz& y, size_t oszlopszam, uint64_t& munka);

// 4NF of a sub-schema R: R is in 4NF when every X->>Y that holds in R (X,
// Y within R, Y not within X, X u Y not R) has X a superkey of R (X+ under
// F and M together holds R). Such an X->>Y holds exactly when Y - X is the
// part in R of a union of blocks of the basis of X: so R is in 4NF unless
// some X within R, no superkey of R, has the blocks of its basis meet
// R - X in two parts or more. The witness is the least such X (by size,
// then columns) with Y the part in R of the block that holds the least
// column of R - X.
struct negyedik {
  dontes negyedik_nf = dontes::nyitott;  // nem: a violation is the witness
  halmaz serto_bal, serto_jobb;          // X and Y of the witness
};

// The 4NF test of r. Returns 0; 1 when munka passed hatar (out stays
// nyitott); 2 when R has more than 64 columns.
int negyedik_nf(const tobbsor& t, const szabalyok& f, const halmaz& r, size_t oszlopszam,
                uint64_t& munka, uint64_t hatar, negyedik& out);

// The 4NF decomposition of U: starting from U itself, each schema S in
// turn, and the schemas it is split into, is split on its least violation
// X->>Y into X u Y and S - (Y - X) until each is in 4NF, depth first; then
// each schema inside another dropped. Steps as for BCNF (vagas: bal X,
// jobbak Y's columns, egyik X u Y, masik S - (Y - X)). Proved lossless by
// the chase with the multivalued dependencies. Returns 0, or 1 with hiba
// set when a chase could not be allocated.
int negyedik_bont(const modell& m, const tobbsor& t, const szabalyok& f,
                  const korlatok& keret, tervezet& out, std::string& hiba);

// The forms of relaciok made by normalformak() under e, which has
// multivalued dependencies (tobbel_zar): each BCNF one tested for 4NF
// within sema_keret, 5 when it is in 4NF, else its violation X->>Y the
// witness (tobb_serto), or 0 when not decided.
void negyedikkel(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
                 uint64_t sema_keret, std::vector<normalforma>& formak);
