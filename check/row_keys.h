// The keys of a sub-schema R: the minimal K in R with K+ holding R.
#pragma once

#include <cstdint>
#include <vector>

#include "check/closure.h"

// The keys of r by size, then by columns, into out. Columns that no key can
// miss (c not in (R - c)+) and columns that no key can hold (determined by
// the rest and on no left side) are settled first; the sets of the others
// are listed by increasing size, skipping supersets of keys. jobbak and
// balok: the columns on some right and some left side of e's members.
// Returns 0; 1 when e's work passed hatar; 2 when more than 64 columns were
// left to list subsets of.
int sema_kulcsai(lezaro& e, const halmaz& r, const halmaz& jobbak, const halmaz& balok,
                 uint64_t hatar, std::vector<halmaz>& out);
