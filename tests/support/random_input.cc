#include "support/random_input.h"

#include <random>

std::string random_input(uint32_t seed, int max_rows, int max_attrs, int row_size,
                         int max_deps, int max_left) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  const int attrs = pick(1, max_attrs);
  auto name = [&] { return std::string(1, char('A' + pick(0, attrs - 1))); };
  auto list = [&](int lo, int hi) {
    std::string out = name();
    for (int n = pick(lo, hi); n > 1; --n) out += "," + name();
    return out;
  };
  std::string text;
  for (int rows = pick(1, max_rows); rows > 0; --rows) text += list(1, row_size) + "\n";
  text += "\n";
  for (int deps = pick(0, max_deps); deps > 0; --deps) {
    text += list(1, max_left) + "->" + list(1, 2) + "\n";
  }
  return text;
}
