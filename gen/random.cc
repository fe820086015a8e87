/*
 * Scrambles a 64-bit counter into random bits and builds bounded numbers, chances and shuffles on
 * that one stream. Each draw advances the caller's state, so adding or reordering draws changes
 * what a seed gives.
 */
#include "gen/random.h"

#include <cstddef>

uint64_t kovetkezo(veletlen& r) {
  uint64_t z = (r.allapot += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t alatta(veletlen& r, uint32_t korlat) {
  // Rejects the low end that would make some remainders more likely.
  const uint64_t also = (0 - uint64_t(korlat)) % korlat;
  for (;;) {
    // For korlat 10, also is 6: the values 0 to 5 are drawn again.
    const uint64_t x = kovetkezo(r);
    if (x >= also) return uint32_t(x % korlat);
  }
}

bool esely(veletlen& r, uint32_t szamlalo, uint32_t nevezo) {
  return alatta(r, nevezo) < szamlalo;
}

std::vector<int> permutacio(veletlen& r, int n) {
  std::vector<int> p(std::size_t(n > 0 ? n : 0));
  for (int i = 0; i < n; ++i) p[std::size_t(i)] = i;
  for (int i = n - 1; i > 0; --i) {
    const int j = int(alatta(r, uint32_t(i + 1)));
    const int t = p[std::size_t(i)];
    p[std::size_t(i)] = p[std::size_t(j)];
    p[std::size_t(j)] = t;
  }
  return p;
}
