/*
 * Measures and pads cells with one shared measure, szelesseg, so the widths must come from the
 * same rows under the same language setting.
 */
#include "driver/table.h"

#include <algorithm>

#include "driver/messages.h"

namespace {

// Bytes under C, as ever; characters shown when a catalog speaks.
size_t szelesseg(const std::string& cell) {
  return forditott() ? lathato_szelesseg(cell) : cell.size();
}

}  // namespace

void szelesit(std::vector<size_t>& widths, const std::vector<std::string>& row) {
  for (size_t c = 0; c < row.size(); ++c)
    widths[c] = std::max(widths[c], szelesseg(row[c]));
}

void sort_ir(std::ostream& out, const std::vector<size_t>& widths,
             const std::vector<std::string>& row, const std::string& indent) {
  if (widths.empty()) return;
  std::string line = indent;
  for (size_t c = 0; c < row.size(); ++c) {
    line += row[c];
    // The subtraction is unsigned: a cell wider than its column would wrap to a huge count. Width
    // 5 and cell 3 give 4 blanks.
    if (c + 1 < row.size()) line.append(widths[c] - szelesseg(row[c]) + 2, ' ');
  }
  line.erase(line.find_last_not_of(' ') + 1);
  out << line << '\n';
}
