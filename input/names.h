// A hash index of a fixed list of names, for the many look-ups of a large
// dependency list: open addressing over the names' positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct nevindex {
  std::vector<std::string_view> nevek;  // views into the indexed list
  std::vector<int32_t> helyek;  // position + 1 of the name in each slot, 0 if free
};

// Indexes names; the list must not change while the index is used.
nevindex indexel(const std::vector<std::string>& names);
// The position of name in the indexed list, or -1.
int32_t keres(const nevindex& index, std::string_view name);
