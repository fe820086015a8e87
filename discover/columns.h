// Sets of columns in four words: columns 0 .. 255 of a table, and in the
// search the row column (see discover/search.h) as one more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct oszlopkeszlet {
  uint64_t w[4] = {0, 0, 0, 0};
};

inline void betesz(oszlopkeszlet& k, int c) { k.w[c >> 6] |= uint64_t(1) << (c & 63); }
inline void kivesz(oszlopkeszlet& k, int c) { k.w[c >> 6] &= ~(uint64_t(1) << (c & 63)); }
inline bool eleme(const oszlopkeszlet& k, int c) { return (k.w[c >> 6] >> (c & 63)) & 1; }

inline bool ures(const oszlopkeszlet& k) { return (k.w[0] | k.w[1] | k.w[2] | k.w[3]) == 0; }
inline bool operator==(const oszlopkeszlet& a, const oszlopkeszlet& b) {
  return a.w[0] == b.w[0] && a.w[1] == b.w[1] && a.w[2] == b.w[2] && a.w[3] == b.w[3];
}
inline bool operator!=(const oszlopkeszlet& a, const oszlopkeszlet& b) { return !(a == b); }
// Whether a is a subset of b.
inline bool resze(const oszlopkeszlet& a, const oszlopkeszlet& b) {
  return ((a.w[0] & ~b.w[0]) | (a.w[1] & ~b.w[1]) | (a.w[2] & ~b.w[2]) |
          (a.w[3] & ~b.w[3])) == 0;
}
inline oszlopkeszlet metszet(const oszlopkeszlet& a, const oszlopkeszlet& b) {
  return {{a.w[0] & b.w[0], a.w[1] & b.w[1], a.w[2] & b.w[2], a.w[3] & b.w[3]}};
}
inline oszlopkeszlet unio(const oszlopkeszlet& a, const oszlopkeszlet& b) {
  return {{a.w[0] | b.w[0], a.w[1] | b.w[1], a.w[2] | b.w[2], a.w[3] | b.w[3]}};
}
// a without the columns of b.
inline oszlopkeszlet kulonbseg(const oszlopkeszlet& a, const oszlopkeszlet& b) {
  return {{a.w[0] & ~b.w[0], a.w[1] & ~b.w[1], a.w[2] & ~b.w[2], a.w[3] & ~b.w[3]}};
}
inline int szamossag(const oszlopkeszlet& k) {
  return __builtin_popcountll(k.w[0]) + __builtin_popcountll(k.w[1]) +
         __builtin_popcountll(k.w[2]) + __builtin_popcountll(k.w[3]);
}
// The columns 0 .. n - 1.
inline oszlopkeszlet elso_oszlopok(int n) {
  oszlopkeszlet k;
  for (int c = 0; c < n; ++c) betesz(k, c);
  return k;
}
// The smallest column of k at or after c, or -1.
inline int kovetkezo_oszlop(const oszlopkeszlet& k, int c) {
  for (int i = c >> 6; i < 4 && c < 256; ++i, c = i << 6) {
    const uint64_t w = k.w[i] & (~uint64_t(0) << (c & 63));
    if (w) return (i << 6) + __builtin_ctzll(w);
  }
  return -1;
}
// The columns of k in order.
inline std::vector<int> oszlopai(const oszlopkeszlet& k) {
  std::vector<int> out;
  for (int c = kovetkezo_oszlop(k, 0); c >= 0; c = kovetkezo_oszlop(k, c + 1)) out.push_back(c);
  return out;
}
// Sets in order of size, then of their columns as sequences.
bool elobb(const oszlopkeszlet& a, const oszlopkeszlet& b);

struct keszlet_hash {
  size_t operator()(const oszlopkeszlet& k) const {
    uint64_t h = k.w[0] * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29) ^ k.w[1]) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29) ^ k.w[2]) * 0x94D049BB133111EBull;
    h = (h ^ (h >> 29) ^ k.w[3]) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 32));
  }
};
