// Text tables for the terminal: each column as wide as its widest cell.
// A table is written a row at a time, so that a large one never sits in
// memory: its widths are found first, by szelesit on every row, and each
// row is then made again and written by sort_ir.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Widens widths, one a column, to hold the cells of row. Widths count
// bytes under C (names are written as they are), and the characters shown
// when a catalog speaks (forditott), so that an accented name keeps its row
// in line.
void szelesit(std::vector<size_t>& widths, const std::vector<std::string>& row);

// Writes row after indent, its cells padded to widths and two blanks apart,
// with no blanks at the end of the line. A table of no columns has no lines.
void sort_ir(std::ostream& out, const std::vector<size_t>& widths,
             const std::vector<std::string>& row, const std::string& indent);
