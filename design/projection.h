// Each sub-schema's projected dependencies: what a designer writes beside a
// schema, and what its normal form is judged under.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/bitset.h"
#include "check/closure.h"
#include "check/normal_forms.h"
#include "check/rules.h"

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
