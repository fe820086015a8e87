/*
 * Projects a tableau by sorting row numbers instead of rows, so each result is a list of row
 * indices into t.
 */
#include "check/counterexample.h"

#include <algorithm>
#include <numeric>

std::string ertek(int32_t symbol) {
  // Symbols count rows from 0, so 0 gives b1 and 4 gives b5.
  return symbol < 0 ? "a" : "b" + std::to_string(symbol + 1);
}

namespace {

std::vector<int32_t> vetulet(const tablazat& t, const std::vector<int32_t>& columns) {
  auto less = [&](int32_t x, int32_t y) {
    for (int32_t c : columns) {
      const int32_t* cells = oszlop_jelei(t, c);
      if (cells[x] != cells[y]) return cells[x] < cells[y];
    }
    return false;
  };
  std::vector<int32_t> order(size_t(t.sorok));
  std::iota(order.begin(), order.end(), 0);
  // Stability keeps equal rows in ascending order, so each run starts with its lowest row.
  std::stable_sort(order.begin(), order.end(), less);
  std::vector<int32_t> first;
  for (size_t i = 0; i < order.size(); ++i) {
    // After sorting, a neighbour that is not less is equal on these columns; with no columns, only
    // row 0 stays.
    if (i == 0 || less(order[i - 1], order[i])) first.push_back(order[i]);
  }
  std::sort(first.begin(), first.end());
  return first;
}

}  // namespace

int vetuletek(const tablazat& t, const std::vector<std::vector<int32_t>>& semak,
              uint64_t keret, std::vector<std::vector<int32_t>>& out) {
  out.clear();
  uint64_t cells = 0;
  for (const std::vector<int32_t>& columns : semak) {
    cells += uint64_t(t.sorok) * columns.size();
  }
  if (cells > keret) return 1;
  for (const std::vector<int32_t>& columns : semak) out.push_back(vetulet(t, columns));
  return 0;
}
