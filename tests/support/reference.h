// A chase written apart from the tool's own, for checking it: the plain
// textbook chase over every pair of rows, with whole-column renaming, in the
// same order of dependencies and rows and with the same stop tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/model.h"

// cells[row][column]: -1 for the a-symbol, else the row of the b-symbol.
using referencia_tabla = std::vector<std::vector<int>>;

struct referencia {
  bool lossless = false;
  int passes = 0;
  std::vector<referencia_tabla> after;  // the tableau after each pass
};

// Chases m's sub-schemas and dependencies, building its own tableau; m's
// tableau is not read.
referencia referencia_chase(const modell& m);

// m's tableau in the same form, for comparison.
referencia_tabla modell_tabla(const modell& m);

// The plain chase's verdict on m's rows with the rows of extra after them.
bool referencia_kiegeszitve(const modell& m,
                            const std::vector<std::vector<int32_t>>& extra);
