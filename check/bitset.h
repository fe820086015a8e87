// Sets of columns as bitsets of 64-bit words: the currency of closures, keys
// and normal forms. All sets of one model have the same number of words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct halmaz {
  std::vector<uint64_t> szavak;
};

inline size_t szoszam(size_t oszlopszam) {
  return (oszlopszam + 63) / 64;
}

// The empty set of a model with oszlopszam columns.
halmaz ures_halmaz(size_t oszlopszam);
// The set of the columns given; repeats count once.
halmaz halmazba(const int32_t* first, const int32_t* last, size_t oszlopszam);

inline bool eleme(const halmaz& h, int32_t c) {
  return h.szavak[size_t(c) >> 6] >> (c & 63) & 1;
}
inline void betesz(halmaz& h, int32_t c) {
  h.szavak[size_t(c) >> 6] |= uint64_t(1) << (c & 63);
}
inline void kivesz(halmaz& h, int32_t c) {
  h.szavak[size_t(c) >> 6] &= ~(uint64_t(1) << (c & 63));
}

bool resze(const halmaz& a, const halmaz& b);  // a is a subset of b
bool metszik(const halmaz& a, const halmaz& b);
bool ures(const halmaz& h);
void unio(halmaz& a, const halmaz& b);    // a := a | b
void metsz(halmaz& a, const halmaz& b);   // a := a & b
void elvesz(halmaz& a, const halmaz& b);  // a := a - b
size_t szamossag(const halmaz& h);

// The least column of h that is c or above, or -1:
// for (int32_t c = kovetkezo_oszlop(h, 0); c >= 0; c = kovetkezo_oszlop(h, c + 1)).
int32_t kovetkezo_oszlop(const halmaz& h, int32_t c);
// The columns of h in column order.
std::vector<int32_t> elemei(const halmaz& h);

// The order in which sets are listed: by size, then by their columns in
// column order compared one by one.
bool elobb(const halmaz& a, const halmaz& b);
