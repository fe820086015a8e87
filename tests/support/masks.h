// Sets of columns as the brute-force checkers' masks and as the checks'
// bitsets, one into the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/bitset.h"
#include "input/model.h"
#include "support/brute.h"

inline maszk maszkja(const halmaz& h) {
  maszk m = 0;
  for (int32_t c : elemei(h)) m |= maszk(1) << c;
  return m;
}

inline maszk maszkja(oszlopsor x) {
  maszk m = 0;
  for (int32_t c : x) m |= maszk(1) << c;
  return m;
}

inline maszk maszkja(const std::vector<int32_t>& x) {
  return maszkja(oszlopsor{x.data(), x.data() + x.size()});
}

// The columns of m in column order.
inline std::vector<int32_t> oszlopai(maszk m) {
  std::vector<int32_t> out;
  for (int32_t c = 0; c < 32; ++c) {
    if (m >> c & 1) out.push_back(c);
  }
  return out;
}

inline halmaz halmaza(maszk m, size_t n) {
  halmaz h = ures_halmaz(n);
  for (int32_t c : oszlopai(m)) {
    if (size_t(c) < n) betesz(h, c);
  }
  return h;
}
