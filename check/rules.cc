/*
 * Turns the model's dependencies into flat lists of left-side and right-hand columns, and reduces
 * such a list to its distinct, non-trivial members. hozzaad() builds each list here, and the
 * sorted left sides it is given are what lenyeg()'s comparison and binary search rely on.
 */
#include "check/rules.h"

#include <algorithm>
#include <numeric>

void hozzaad(szabalyok& f, oszlopsor x, int32_t a) {
  f.bal.insert(f.bal.end(), x.begin(), x.end());
  // Closes the member: after left sides {0, 2} and {1}, kezdet is {0, 2, 3}.
  f.kezdet.push_back(uint32_t(f.bal.size()));
  f.jobb.push_back(a);
}

void hozzaad(szabalyok& f, const std::vector<int32_t>& x, int32_t a) {
  hozzaad(f, oszlopsor{x.data(), x.data() + x.size()}, a);
}

szabalyok modell_szabalyai(const modell& m) {
  szabalyok f;
  f.jobb.reserve(m.fuggosegek.size());
  f.kezdet.reserve(m.fuggosegek.size() + 1);
  std::vector<int32_t> x;
  for (const fugg& d : m.fuggosegek) {
    x.assign(bal(m, d).begin(), bal(m, d).end());
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    hozzaad(f, x, d.jobb);
  }
  return f;
}

szabalyok lenyeg(const szabalyok& f) {
  // Equal members are found by sorting, as the reader finds equal rows.
  std::vector<uint32_t> order(darab(f));
  std::iota(order.begin(), order.end(), 0);
  auto less = [&](uint32_t x, uint32_t y) {
    if (f.jobb[x] != f.jobb[y]) return f.jobb[x] < f.jobb[y];
    const oszlopsor a = bal(f, x), b = bal(f, y);
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
  };
  // Stable, so of equal members the one with the lowest index comes first and is the one kept.
  std::stable_sort(order.begin(), order.end(), less);
  std::vector<char> keep(order.size(), 1);
  for (size_t i = 1; i < order.size(); ++i) {
    if (!less(order[i - 1], order[i])) keep[order[i]] = 0;
  }
  szabalyok out;
  for (size_t k = 0; k < darab(f); ++k) {
    const oszlopsor x = bal(f, k);
    if (keep[k] && !std::binary_search(x.begin(), x.end(), f.jobb[k])) {
      hozzaad(out, x, f.jobb[k]);
    }
  }
  return out;
}
