// A table's values as the tests compare them: null as nullopt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "discover/table.h"

using ertekek = std::vector<std::vector<std::optional<std::string>>>;

// The values of t, which were kept.
inline ertekek ertekei(const adattabla& t) {
  ertekek out(t.sorok);
  for (size_t r = 0; r < t.sorok; ++r) {
    for (size_t c = 0; c < t.oszlopok.size(); ++c) {
      const mezo f = mezoje(t, r, c);
      out[r].push_back(f.null ? std::optional<std::string>() : std::string(f.bajtok));
    }
  }
  return out;
}
