#include "driver/table.h"

#include <algorithm>

void tablat_ir(std::ostream& out, const szovegtabla& t, const std::string& indent) {
  if (t.oszlopok == 0) return;
  std::vector<size_t> widths(t.oszlopok, 0);
  for (size_t i = 0; i < t.cellak.size(); ++i) {
    widths[i % t.oszlopok] = std::max(widths[i % t.oszlopok], t.cellak[i].size());
  }
  std::string line;
  for (size_t i = 0; i < t.cellak.size(); ++i) {
    const size_t c = i % t.oszlopok;
    if (c == 0) line = indent;
    line += t.cellak[i];
    if (c + 1 < t.oszlopok) {
      line.append(widths[c] - t.cellak[i].size() + 2, ' ');
      continue;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}
