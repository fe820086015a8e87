#include "input/names.h"

namespace {
uint64_t hash(std::string_view text) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h ^ (h >> 29);
}
}  // namespace

nevindex indexel(const std::vector<std::string>& names) {
  nevindex index;
  index.nevek.assign(names.begin(), names.end());
  size_t slots = 16;
  while (slots < 2 * names.size()) slots *= 2;
  index.helyek.assign(slots, 0);
  for (size_t i = 0; i < names.size(); ++i) {
    if (keres(index, names[i]) >= 0) continue;  // the first of equal names wins
    size_t at = hash(names[i]) & (slots - 1);
    while (index.helyek[at] != 0) at = (at + 1) & (slots - 1);
    index.helyek[at] = int32_t(i) + 1;
  }
  return index;
}

int32_t keres(const nevindex& index, std::string_view name) {
  const size_t mask = index.helyek.size() - 1;
  for (size_t at = hash(name) & mask; index.helyek[at] != 0; at = (at + 1) & mask) {
    int32_t position = index.helyek[at] - 1;
    if (index.nevek[position] == name) return position;
  }
  return -1;
}
