#include "driver/table.h"

#include <algorithm>

void szelesit(std::vector<size_t>& widths, const std::vector<std::string>& row) {
  for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
}

void sort_ir(std::ostream& out, const std::vector<size_t>& widths,
             const std::vector<std::string>& row, const std::string& indent) {
  if (widths.empty()) return;
  std::string line = indent;
  for (size_t c = 0; c < row.size(); ++c) {
    line += row[c];
    if (c + 1 < row.size()) line.append(widths[c] - row[c].size() + 2, ' ');
  }
  line.erase(line.find_last_not_of(' ') + 1);
  out << line << '\n';
}
