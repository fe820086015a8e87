// Arrays of 64-bit words read as sets of small numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The least member of words[0 .. count) that is from or above, or -1; the
// words are scanned whole, so a sparse set costs a step per word.
inline int32_t kovetkezo_bit(const uint64_t* words, size_t count, int32_t from) {
  size_t i = size_t(from) >> 6;
  if (i >= count) return -1;
  uint64_t w = words[i] & (~uint64_t(0) << (from & 63));
  while (w == 0) {
    if (++i == count) return -1;
    w = words[i];
  }
  return int32_t(i * 64 + size_t(__builtin_ctzll(w)));
}

// Whether n is a member of the set in words, and making it one or not.
inline bool bit_eleme(const uint64_t* words, size_t n) {
  return words[n >> 6] >> (n & 63) & 1;
}

inline void bit_be(uint64_t* words, size_t n) {
  words[n >> 6] |= uint64_t(1) << (n & 63);
}

inline void bit_ki(uint64_t* words, size_t n) {
  words[n >> 6] &= ~(uint64_t(1) << (n & 63));
}

// A set of numbers below a bound, with a summary bit for every word, so that
// finding the next member skips 4096 numbers at a time where none are.
struct bitkeszlet {
  std::vector<uint64_t> szavak;
  std::vector<uint64_t> nemures;  // bit i: szavak[i] is not 0
};

inline void bitkeszlet_meret(bitkeszlet& b, size_t bound) {
  b.szavak.assign((bound + 63) / 64, 0);
  b.nemures.assign((b.szavak.size() + 63) / 64, 0);
}

inline bool bit_eleme(const bitkeszlet& b, int32_t n) {
  return bit_eleme(b.szavak.data(), size_t(n));
}

inline void bit_be(bitkeszlet& b, int32_t n) {
  bit_be(b.szavak.data(), size_t(n));
  bit_be(b.nemures.data(), size_t(n) >> 6);
}

inline void bit_ki(bitkeszlet& b, int32_t n) {
  const size_t w = size_t(n) >> 6;
  b.szavak[w] &= ~(uint64_t(1) << (n & 63));
  if (b.szavak[w] == 0) b.nemures[w >> 6] &= ~(uint64_t(1) << (w & 63));
}

// The least member of b that is from or above, or -1.
inline int32_t kovetkezo_bit(const bitkeszlet& b, int32_t from) {
  size_t w = size_t(from) >> 6;
  if (w >= b.szavak.size()) return -1;
  const uint64_t here = b.szavak[w] & (~uint64_t(0) << (from & 63));
  if (here != 0) return int32_t(w * 64 + size_t(__builtin_ctzll(here)));
  const int32_t next = kovetkezo_bit(b.nemures.data(), b.nemures.size(), int32_t(w + 1));
  if (next < 0) return -1;
  return int32_t(size_t(next) * 64 + size_t(__builtin_ctzll(b.szavak[size_t(next)])));
}
