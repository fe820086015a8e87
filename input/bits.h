// Arrays of 64-bit words read as sets of small numbers.
#pragma once

#include <cstddef>
#include <cstdint>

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
