/*
 * Does set algebra on columns a 64-bit word at a time, keeping no state of its own. Operations on
 * two sets walk a's words and index b alike, so both must be built for the same number of columns;
 * nothing checks this.
 */
#include "check/bitset.h"

#include "chase/bits.h"

halmaz ures_halmaz(size_t oszlopszam) {
  return halmaz{std::vector<uint64_t>(szoszam(oszlopszam), 0)};
}

halmaz halmazba(const int32_t* first, const int32_t* last, size_t oszlopszam) {
  halmaz h = ures_halmaz(oszlopszam);
  // betesz does not check its range, so each column must be in 0 .. oszlopszam - 1.
  for (; first != last; ++first) betesz(h, *first);
  return h;
}

bool resze(const halmaz& a, const halmaz& b) {
  for (size_t i = 0; i < a.szavak.size(); ++i) {
    // A column of a that b lacks survives the mask; an empty a passes.
    if (a.szavak[i] & ~b.szavak[i]) return false;
  }
  return true;
}

bool metszik(const halmaz& a, const halmaz& b) {
  for (size_t i = 0; i < a.szavak.size(); ++i) {
    if (a.szavak[i] & b.szavak[i]) return true;
  }
  return false;
}

bool ures(const halmaz& h) {
  for (uint64_t w : h.szavak) {
    if (w) return false;
  }
  return true;
}

void unio(halmaz& a, const halmaz& b) {
  for (size_t i = 0; i < a.szavak.size(); ++i) a.szavak[i] |= b.szavak[i];
}

void metsz(halmaz& a, const halmaz& b) {
  for (size_t i = 0; i < a.szavak.size(); ++i) a.szavak[i] &= b.szavak[i];
}

void elvesz(halmaz& a, const halmaz& b) {
  for (size_t i = 0; i < a.szavak.size(); ++i) a.szavak[i] &= ~b.szavak[i];
}

size_t szamossag(const halmaz& h) {
  size_t n = 0;
  for (uint64_t w : h.szavak) n += size_t(__builtin_popcountll(w));
  return n;
}

int32_t kovetkezo_oszlop(const halmaz& h, int32_t c) {
  return kovetkezo_bit(h.szavak.data(), h.szavak.size(), c);
}

std::vector<int32_t> elemei(const halmaz& h) {
  std::vector<int32_t> out;
  for (int32_t c = kovetkezo_oszlop(h, 0); c >= 0; c = kovetkezo_oszlop(h, c + 1))
    out.push_back(c);
  return out;
}

bool elobb(const halmaz& a, const halmaz& b) {
  const size_t x = szamossag(a), y = szamossag(b);
  if (x != y) return x < y;
  // Equal sizes: the first column in which they differ decides, and it
  // belongs to the set that comes first.
  for (size_t i = 0; i < a.szavak.size(); ++i) {
    const uint64_t d = a.szavak[i] ^ b.szavak[i];
    // {0, 5} is 33 and {1, 2} is 6, so d is 39: its lowest bit, column 0, is in a, and a comes
    // first.
    if (d) return a.szavak[i] >> __builtin_ctzll(d) & 1;
  }
  // Equal sets precede each other in neither direction, as a strict order for sorting needs.
  return false;
}
