// The normal form of each sub-schema under the projection of F on it,
// decided through closures under F.
//
// A violation in R is X->A with X in R, A in R - X, A in X+ and X+ not
// holding R. BCNF: there is none. 3NF: every violation has A prime in R (in
// a key of R, a minimal K in R with K+ holding R). 2NF: no violation has A
// not prime and X a proper subset of a key of R. Else 1NF. All of this is
// exponential in general; each sub-schema gets a work limit.
#pragma once

#include <cstdint>
#include <vector>

#include "check/closure.h"
#include "check/tristate.h"

// Why a normal form was not decided.
enum class akadaly : int8_t {
  nincs,   // it was
  sajat,   // the sub-schema's own work limit
  osszes,  // the limit of all sub-schemas together
  szeles,  // more than 64 columns where subsets had to be listed
  fedes,   // a projection: the minimal cover it starts from was not decided
};

struct normalforma {
  int forma = 0;  // 5: 4NF, 4: BCNF, 3: 3NF, 2: 2NF, 1: 1NF, 0: not decided
  akadaly ok = akadaly::nincs;
  bool kulcsok_kesz = false;
  std::vector<halmaz> kulcsok;  // the keys of R, by size, then by columns
  // For the first form not reached: a violation serto_bal -> serto_jobb.
  bool van_serto = false;
  halmaz serto_bal;
  int32_t serto_jobb = -1;
  // A BCNF schema not in 4NF: the violation is serto_bal ->> serto_jobbak.
  bool tobb_serto = false;
  halmaz serto_jobbak;
};

// The normal form of each row of relaciok, closures by e (an engine of a
// list equivalent to F). Each sub-schema may use
// sema_keret of work, all together keret. Returns 0 when all were decided.
int normalformak(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
                 uint64_t sema_keret, uint64_t keret, std::vector<normalforma>& out);

// Whether r has a violation, by the test of pairs alone (one closure per
// pair of columns): nem when there is none, igen when there is one, nyitott
// when the pairs do not tell or e's work passed hatar. jobbak: the columns
// on some right side of e's members.
dontes van_serto(lezaro& e, const halmaz& r, const halmaz& jobbak, uint64_t hatar);

// The forms of relaciok made by normalformak() under e, which has
// multivalued dependencies (tobbel_zar): each BCNF one tested for 4NF
// within sema_keret, 5 when it is in 4NF, else its violation X->>Y the
// witness (tobb_serto), or 0 when not decided.
void negyedikkel(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
                 uint64_t sema_keret, std::vector<normalforma>& formak);
