// Text tables for the terminal: each column as wide as its widest cell.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct szovegtabla {
  size_t oszlopok = 0;
  std::vector<std::string> cellak;  // row after row
};

// Writes t's rows after indent, columns two blanks apart, with no blanks at
// the ends of lines. Widths count bytes: names are written as they are.
void tablat_ir(std::ostream& out, const szovegtabla& t, const std::string& indent);
