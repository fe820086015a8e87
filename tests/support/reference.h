// A chase written apart from the tool's own, for checking it: the plain
// textbook chase over every pair of rows, with whole-column renaming, in the
// same order of dependencies and rows and with the same stop tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// cells[row][column]: -1 for the a-symbol, else the row of the b-symbol.
using referencia_tabla = std::vector<std::vector<int>>;

struct referencia {
  bool lossless = false;
  int passes = 0;
  std::vector<referencia_tabla> after;  // the tableau after each pass
};

// Chases the model's sub-schemas and dependencies (relaciok, fuggosegek),
// building its own tableau; tabla is not read.
referencia referencia_chase();

// The model's tableau in the same form, for comparison.
referencia_tabla modell_tabla();

// The plain chase's verdict on the model's rows with the rows of extra after
// them; the model is left as it was.
bool referencia_kiegeszitve(const std::vector<std::vector<int32_t>>& extra);
