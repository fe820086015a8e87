// The counterexample of a lossy decomposition: the final tableau read as a
// relation instance r, one tuple per row and a value per symbol. It
// satisfies every dependency, as the chase ended without a change; the join
// of its projections on the sub-schemas holds the all-a tuple, as row i is
// all a on Ri; and r lacks it, as no row is complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/model.h"

// The value of a symbol in r, as the listing names it within its column:
// "a" for the a-symbol, "b<k>" for the b-symbol of row k, from 1.
std::string ertek(int32_t symbol);

// r's projection on each sub-schema, semak[i] its columns: the rows of t
// whose tuples on those columns come first among equal ones, in row order.
// Returns 0, or 1 without projections when rows times the columns of all
// sub-schemas pass keret.
int vetuletek(const tablazat& t, const std::vector<std::vector<int32_t>>& semak,
              uint64_t keret, std::vector<std::vector<int32_t>>& out);
