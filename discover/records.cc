#include "discover/records.h"

#include <cassert>

#include "discover/table.h"

namespace {

// Column c's classes from its codes: rewrites them to class numbers (-1 for
// a value found once) and lists each class's rows.
void osztalyoz(rekordok& d, int c, int32_t ertekek) {
  const size_t m = size_t(d.oszlopszam);
  std::vector<uint32_t> db(size_t(ertekek), 0);
  for (size_t r = 0; r < d.sorok; ++r) ++db[size_t(d.kodok[r * m + c])];
  // Classes numbered in the order of their first row.
  std::vector<int32_t> osztaly(size_t(ertekek), -1);
  std::vector<uint32_t>& kezdet = d.kezdet[c];
  kezdet.assign(1, 0);
  for (size_t r = 0; r < d.sorok; ++r) {
    int32_t& k = d.kodok[r * m + c];
    const size_t ertek = size_t(k);
    if (db[ertek] < 2) {
      k = -1;
      continue;
    }
    if (osztaly[ertek] < 0) {
      osztaly[ertek] = int32_t(kezdet.size() - 1);
      kezdet.push_back(kezdet.back() + db[ertek]);
    }
    k = osztaly[ertek];
  }
  std::vector<uint32_t> hely(kezdet.begin(), kezdet.end() - 1);
  d.sorai[c].assign(kezdet.back(), 0);
  for (size_t r = 0; r < d.sorok; ++r) {
    const int32_t k = d.kodok[r * m + c];
    if (k >= 0) d.sorai[c][hely[size_t(k)]++] = int32_t(r);
  }
}

bool egyenlo_sorok(const rekordok& d, size_t a, size_t b) {
  const size_t m = size_t(d.oszlopszam);
  for (size_t c = 0; c < m; ++c) {
    if (d.kodok[a * m + c] != d.kodok[b * m + c]) return false;
  }
  return true;
}

// The classes of equal rows. A row with a value found once in its column
// is alone; the others are grouped in an open-addressing table by a hash of
// all their codes, confirmed code by code.
void sorokat_osztalyoz(rekordok& d, int hash_bitek) {
  const size_t m = size_t(d.oszlopszam);
  std::vector<int> mind;
  for (int c = 0; c < d.oszlopszam; ++c) mind.push_back(c);
  d.sorkod.assign(d.sorok, -1);
  size_t meret = 16;
  while (meret < 2 * d.sorok) meret *= 2;
  std::vector<int32_t> helyek(meret, -1);
  std::vector<uint32_t> db;  // rows of each class found
  d.kulonbozo_sorok = 0;
  for (size_t r = 0; r < d.sorok; ++r) {
    bool egyedi = false;
    for (size_t c = 0; c < m && !egyedi; ++c) egyedi = d.kodok[r * m + c] < 0;
    if (egyedi) {
      ++d.kulonbozo_sorok;
      continue;
    }
    for (size_t i = sor_hash(d, r, mind, hash_bitek) & (meret - 1);;
         i = (i + 1) & (meret - 1)) {
      const int32_t elso = helyek[i];
      if (elso < 0) {
        helyek[i] = int32_t(r);
        d.sorkod[r] = int32_t(db.size());
        db.push_back(1);
        ++d.kulonbozo_sorok;
        break;
      }
      if (egyenlo_sorok(d, size_t(elso), r)) {
        d.sorkod[r] = d.sorkod[size_t(elso)];
        ++db[size_t(d.sorkod[r])];
        break;
      }
    }
  }
  // Classes of one row become -1, the others are numbered again.
  std::vector<int32_t> uj(db.size(), -1);
  int32_t kov = 0;
  for (size_t r = 0; r < d.sorok; ++r) {
    int32_t& k = d.sorkod[r];
    if (k < 0) continue;
    if (db[size_t(k)] < 2) {
      k = -1;
      continue;
    }
    if (uj[size_t(k)] < 0) uj[size_t(k)] = kov++;
    k = uj[size_t(k)];
  }
}

}  // namespace

uint64_t sor_hash(const rekordok& d, size_t r, const std::vector<int>& oszlopok,
                  int bitek) {
  uint64_t h = 0x2545F4914F6CDD1Dull;
  const int32_t* sor = d.kodok.data() + r * size_t(d.oszlopszam);
  for (int c : oszlopok) h = kever(h ^ uint32_t(sor[c]));
  return hash_vag(h, bitek);
}

void rekordokat_epit(rekordok& d, std::vector<int32_t>&& kodok, size_t sorok,
                     const std::vector<int32_t>& ertekszam, int hash_bitek) {
  d = rekordok{};
  d.sorok = sorok;
  d.oszlopszam = int(ertekszam.size());
  assert(kodok.size() == sorok * ertekszam.size());
  d.kodok = std::move(kodok);
  d.sorai.resize(ertekszam.size());
  d.kezdet.resize(ertekszam.size());
  for (int c = 0; c < d.oszlopszam; ++c) osztalyoz(d, c, ertekszam[size_t(c)]);
  sorokat_osztalyoz(d, hash_bitek);
}
