/*
 * Finds a name's position through an open-addressing hash table that stores positions, not names.
 * indexel places each name at its keyed hash or the next free slot, and keres walks the same path.
 * Both depend on the one process-wide key, so it must stay the same between building an index and
 * searching it.
 */
#include "input/names.h"

#include <cstring>
#include <random>

namespace {

struct sipkulcs {
  uint64_t k0, k1;
};

// The process's key: drawn at random on first use, unless a test fixed it.
sipkulcs& folyamat_kulcsa() {
  static sipkulcs key = [] {
    std::random_device device;
    auto word = [&] { return uint64_t(device()) << 32 | device(); };
    const uint64_t k0 = word();
    return sipkulcs{k0, word()};
  }();
  return key;
}

}  // namespace

// Call this before indexel: an index built under another key would be searched from the wrong
// slots.
void nevkulcs(uint64_t k0, uint64_t k1) {
  folyamat_kulcsa() = sipkulcs{k0, k1};
}

namespace {

inline uint64_t forgat(uint64_t x, int b) {
  return x << b | x >> (64 - b);
}

inline void kor(uint64_t& v0, uint64_t& v1, uint64_t& v2, uint64_t& v3) {
  v0 += v1;
  v1 = forgat(v1, 13);
  v1 ^= v0;
  v0 = forgat(v0, 32);
  v2 += v3;
  v3 = forgat(v3, 16);
  v3 ^= v2;
  v0 += v3;
  v3 = forgat(v3, 21);
  v3 ^= v0;
  v2 += v1;
  v1 = forgat(v1, 17);
  v1 ^= v2;
  v2 = forgat(v2, 32);
}

// Little-endian, as the algorithm reads its words.
inline uint64_t szo(const unsigned char* p, size_t n) {
  uint64_t w = 0;
  for (size_t i = 0; i < n; ++i) w |= uint64_t(p[i]) << (8 * i);
  return w;
}

}  // namespace

uint64_t nev_hash(std::string_view text) {
  const sipkulcs key = folyamat_kulcsa();
  uint64_t v0 = key.k0 ^ 0x736f6d6570736575ull, v1 = key.k1 ^ 0x646f72616e646f6dull;
  uint64_t v2 = key.k0 ^ 0x6c7967656e657261ull, v3 = key.k1 ^ 0x7465646279746573ull;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size(), whole = n & ~size_t(7);
  for (size_t i = 0; i < whole; i += 8) {
    uint64_t m;
    // Copied rather than cast, as the text need not be aligned for a 64-bit read.
    std::memcpy(&m, p + i, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    m = __builtin_bswap64(m);
#endif
    v3 ^= m;
    kor(v0, v1, v2, v3);
    v0 ^= m;
  }
  // The top byte holds the length modulo 256, the lower ones the 0 to 7 bytes left over: a 10-byte
  // name leaves 2 here.
  const uint64_t last = uint64_t(n) << 56 | szo(p + whole, n - whole);
  v3 ^= last;
  kor(v0, v1, v2, v3);
  v0 ^= last;
  v2 ^= 0xff;
  kor(v0, v1, v2, v3);
  kor(v0, v1, v2, v3);
  kor(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

nevindex indexel(const std::vector<std::string>& names) {
  nevindex index;
  index.nevek = &names;
  // A power of two lets a mask replace the modulo, and keeping at least half the slots free ends
  // each probe: 8 names get 16 slots, 9 get 32.
  size_t slots = 16;
  while (slots < 2 * names.size()) slots *= 2;
  index.helyek.assign(slots, 0);
  for (size_t i = 0; i < names.size(); ++i) {
    size_t at = nev_hash(names[i]) & (slots - 1);
    while (index.helyek[at] != 0) at = (at + 1) & (slots - 1);
    index.helyek[at] = int32_t(i) + 1;
  }
  return index;
}

int32_t keres(const nevindex& index, std::string_view name) {
  const size_t mask = index.helyek.size() - 1;
  // A free slot proves the name absent, since indexel would have used it. The index must come from
  // indexel: a default one has no slots.
  for (size_t at = nev_hash(name) & mask; index.helyek[at] != 0; at = (at + 1) & mask) {
    const int32_t position = index.helyek[at] - 1;
    if ((*index.nevek)[size_t(position)] == name) return position;
  }
  return -1;
}
