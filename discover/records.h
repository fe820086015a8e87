// The table as the search reads it: each column's classes of equal values
// (its stripped partition: the values found once are left out), each row's
// class in every column, and the classes of equal rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct rekordok {
  size_t sorok = 0;
  int oszlopszam = 0;
  // Row r's class in column c is kodok[r * oszlopszam + c]: classes count
  // from 0 in the order of their first row, and -1 stands for a value that
  // no other row of the column has.
  std::vector<int32_t> kodok;
  // The same for whole rows: sorkod[r] is the class of the rows equal to r
  // in every column, -1 when there is none but r.
  std::vector<int32_t> sorkod;
  // Column c's classes: class k holds the rows
  // sorai[c][kezdet[c][k] .. kezdet[c][k + 1]), in order.
  std::vector<std::vector<int32_t>> sorai;
  std::vector<std::vector<uint32_t>> kezdet;
  size_t kulonbozo_sorok = 0;  // the rows, equal ones counted once
};

// The code of row r for right side a: its class in column a, or in the
// row column (a == oszlopszam).
inline int32_t kodja(const rekordok& d, size_t r, int a) {
  return a < d.oszlopszam ? d.kodok[r * size_t(d.oszlopszam) + size_t(a)] : d.sorkod[r];
}
// The classes of column c.
inline size_t osztalyszam(const rekordok& d, int c) { return d.kezdet[c].size() - 1; }

// Builds d from a table's codes (sorok x oszlopszam, row after row; equal
// codes of a column for equal values; column c's codes below ertekszam[c]),
// which it takes over and rewrites. hash_bitek cuts the hash that groups
// equal rows, a test setting.
void rekordokat_epit(rekordok& d, std::vector<int32_t>&& kodok, size_t sorok,
                     const std::vector<int32_t>& ertekszam, int hash_bitek);

// A hash of the codes of row r in the columns oszlopok, cut to bitek bits
// (fewer under LOSSLESS_KEY_BITS).
uint64_t sor_hash(const rekordok& d, size_t r, const std::vector<int>& oszlopok, int bitek);
