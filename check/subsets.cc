/*
 * Lists subsets level by level as masks, the caller's verdict steering what comes next. After
 * indit(), each ajanl() offers one set; if it is alive, el() must be called for it before the next
 * ajanl(), and a set not so declared cuts off its supersets.
 */
#include "check/subsets.h"

#include <algorithm>

namespace {

// Extensions of s add elements above its highest, so that each set is made
// once.
int elso_bit(uint64_t s) {
  return s ? 64 - __builtin_clzll(s) : 0;
}

// Whether every subset of s | bit(e) one smaller, other than s, is alive.
bool reszei_elnek(reszhalmazok& r, uint64_t s, int e) {
  const uint64_t x = s | uint64_t(1) << e;
  const uint64_t steps = uint64_t(64 - __builtin_clzll(r.szint.size()));
  // Dropping e gives s, alive already, so only the bits of s are tried.
  for (uint64_t rest = s; rest; rest &= rest - 1) {
    r.munka += steps;
    const uint64_t without = x & ~(rest & -rest);
    if (!std::binary_search(r.szint.begin(), r.szint.end(), without)) return false;
  }
  return true;
}

}  // namespace

void indit(reszhalmazok& r, int d) {
  r = reszhalmazok{};
  r.meret = d;
  r.szint.push_back(0);
}

bool ajanl(reszhalmazok& r, uint64_t& x) {
  for (;;) {
    if (r.i == r.szint.size()) {
      if (r.kovetkezo_szint.empty()) return false;
      // Offers need not come in mask order: 3 can yield 19 before 5 yields 13, and reszei_elnek()
      // needs szint sorted.
      std::sort(r.kovetkezo_szint.begin(), r.kovetkezo_szint.end());
      r.szint.swap(r.kovetkezo_szint);
      r.kovetkezo_szint.clear();
      r.i = 0;
      r.bit = elso_bit(r.szint[0]);
    }
    const uint64_t s = r.szint[r.i];
    for (; r.bit < r.meret; ++r.bit) {
      ++r.munka;
      if (reszei_elnek(r, s, r.bit)) {
        x = s | uint64_t(1) << r.bit++;
        return true;
      }
    }
    if (++r.i < r.szint.size()) r.bit = elso_bit(r.szint[r.i]);
  }
}

void el(reszhalmazok& r, uint64_t x) {
  r.kovetkezo_szint.push_back(x);
}

void maszkot_betesz(halmaz& x, const std::vector<int32_t>& alap, uint64_t mask) {
  for (; mask; mask &= mask - 1) betesz(x, alap[size_t(__builtin_ctzll(mask))]);
}
