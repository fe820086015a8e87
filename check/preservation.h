// Dependency preservation, by the polynomial test: for X->A, Z := X, then
// Z := Z u ((Z n Ri)+ n Ri) over the rows Ri until Z stops growing; X->A is
// preserved when A is in Z. Z is the closure of X under the union of the
// projections of F on the rows, found without listing the projections,
// which can take exponential time.
#pragma once

#include <cstdint>
#include <vector>

#include "chase/lists.h"
#include "check/closure.h"
#include "check/tristate.h"

struct sorkeszlet {
  std::vector<halmaz> sorok;  // the rows as sets, each set once
  listak sorai;               // [column]: the rows that hold it
  // The Z of single columns, computed when first needed; kept only when
  // they fit in 64 MB.
  std::vector<halmaz> egyes_z;
  std::vector<char> van_z;
  // The closure of the empty set (the columns with one value, from
  // dependencies with an empty left side), which every Z holds: a row that
  // shares no column with Z still adds its part of it. Computed on first need.
  halmaz ures_z;
  bool van_ures_z = false;
  // Scratch of one Z.
  std::vector<char> varolistan;    // [row]: on varolista
  std::vector<int32_t> varolista;  // rows to visit
  halmaz metszet, lezart;
};

// The rows of the model, and room for the test.
sorkeszlet sorkeszlet_epit(const std::vector<std::vector<int32_t>>& relaciok,
                           size_t oszlopszam);

// Whether each member of f is preserved, in order, into out; closures by e
// (an engine of a list equivalent to F). Members reached after the work passed keret are
// nyitott. Returns 0 when every member was decided.
int megorzes(sorkeszlet& m, lezaro& e, const szabalyok& f, uint64_t keret,
             std::vector<dontes>& out);
