// Multivalued dependencies in the checks: the dependency basis (Beeri),
// closures and implication under functional and multivalued dependencies
// together, and 4NF of a sub-schema.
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
#include "check/rules.h"
#include "check/tristate.h"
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
