// A table of data as the toolset reads it, and its dictionary encoding.
//
// The readers (CSV from bytes in memory in discover/csv.h, SQLite from a
// database file in discover/sqlite.h, a library of its own) fill an
// `adattabla`: the column names in the table's order, the number of rows, and
// every cell as an integer code, row after row (row r, column c is
// kodok[r * oszlopok.size() + c]). Within a column two cells have the same
// code exactly when they hold the same value: the same bytes (a CSV field
// after unquoting, SQLite's text of a value), or both null (an unquoted empty
// CSV field, SQLite's NULL); null is never the empty string (a quoted empty
// CSV field, SQLite's ''). With `null_kulon` (--null-distinct) every null
// has a code of its own, so that it equals nothing, itself included. A
// column's codes count from 0 in the order its values first appear, and
// `ertekszam[c]` says how many there are. With `ertekekkel` the readers keep
// each column's values by code in `szotarak` (`mezoje` gives a cell's value
// back); without it they drop them once the table is encoded, as the search
// needs the codes only. A row can also be encoded by hand (`kodolo_kezd`,
// `kodol`, `kodolas_vege`), as the readers do it. Column names are checked by
// `nevek_ellenoriz` (discover/names.h) before any row is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most columns a table can have: the search keeps sets of columns in
// words of fixed size, and one place more for the rows themselves.
constexpr size_t legtobb_oszlop = 255;

// One field of a row as read: its bytes, or null.
struct mezo {
  std::string_view bajtok;
  bool null = false;
};

// A column's distinct values by code: value k is the bytes
// bajtok[kezdet[k] .. kezdet[k + 1]), or null when nullok[k] is 1.
struct szotar {
  std::string bajtok;
  std::vector<uint64_t> kezdet{0};
  std::vector<uint8_t> nullok;
};

// How a table is read: the CSV delimiter, nulls distinct, whether the
// values are kept, whether names the input format cannot hold are renamed.
struct olvasas {
  char elvalaszto = ',';
  bool null_kulon = false;
  bool ertekekkel = false;
  bool atnevez = false;
};

// A table read and dictionary-encoded (see the top of this file).
struct adattabla {
  std::vector<std::string> oszlopok;  // the names, in the table's order
  size_t sorok = 0;
  std::vector<int32_t> kodok;      // sorok x oszlopok.size(), row after row
  std::vector<int32_t> ertekszam;  // the codes of each column
  std::vector<szotar> szotarak;    // each column's values, when kept
};

// The value of row r in column c of t, whose values were kept.
mezo mezoje(const adattabla& t, size_t r, size_t c);

// The dictionaries while rows are encoded: per column, an open-addressing
// table of codes, hashed by value and compared in full. Its fields are the
// encoder's own.
struct kodolo {
  bool null_kulon = false;
  bool ertekekkel = false;
  int hash_bitek = 64;  // a test setting: the hash cut to so many bits
  std::vector<szotar> szotarak;
  std::vector<std::vector<int32_t>> helyek;  // per column: code + 1 in a slot, 0 free
  std::vector<size_t> ertekek;               // per column: the codes of values, not nulls
  std::vector<int32_t> null_kod;             // per column: the code of null, -1 yet
};

// Starts encoding rows of t, whose columns are named: empties its rows.
void kodolo_kezd(kodolo& k, adattabla& t, const olvasas& o);
// Appends a row of as many fields as t has columns. Returns 0, or 1 with
// hiba set when a column has 2^31 - 1 values or the table 2^31 - 1 rows.
int kodol(kodolo& k, adattabla& t, const std::vector<mezo>& sor, std::string& hiba);
// Ends the encoding: gives each column's dictionary to t when the values
// are kept, and frees the tables.
void kodolas_vege(kodolo& k, adattabla& t);

// The 64-bit hash of bytes that the dictionaries place values with.
uint64_t bajt_hash(std::string_view bajtok);
// The mixer the hashes of the tables are made with (splitmix64's); inline,
// as the groupings call it once for each code of each row.
inline uint64_t kever(uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
// h cut to its low bitek bits, and to LOSSLESS_KEY_BITS where a test build
// sets it, so that the tables keyed by it meet colliding keys everywhere.
uint64_t hash_vag(uint64_t h, int bitek);
