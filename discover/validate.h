// Validating one left side X against the rows for several right sides at
// once: the rows are grouped by X (within the classes of X's most selective
// column, by a hash of the other columns' classes, confirmed class by
// class), and each group is checked. An exact right side A fails at the
// first two rows of a group that differ in A, and those rows' agree set is
// kept, a refutation of more than X->A; an approximate one counts the rows
// to delete, the rows of each group outside its most frequent value of A.
#pragma once

#include <cstdint>
#include <vector>

#include "discover/columns.h"
#include "discover/records.h"

// The tolerance of --error: szamlalo / nevezo, at least 0 and below 1. A
// dependency holds when the rows to delete times nevezo are at most
// szamlalo times the rows.
struct tures {
  uint64_t szamlalo = 0;
  uint64_t nevezo = 1;
};

// a * b in 128 bits, so that the tolerance compares exactly.
__extension__ typedef unsigned __int128 szeles;
inline szeles szorzat(uint64_t a, uint64_t b) { return szeles(a) * b; }

// What validation keeps between calls: the grouping table and counters.
struct csoportosito {
  int hash_bitek = 64;  // a test setting: the hash of a key cut to so many bits
  std::vector<int32_t> hely_csoport;  // a slot's group
  std::vector<uint32_t> hely_kor;     // the round a slot was filled in
  uint32_t kor = 0;
  std::vector<int32_t> csoport_elso;  // a group's first row
  std::vector<int32_t> csoportja;     // the group of each row of a class, -1 alone
  std::vector<uint32_t> szamlalo;     // rows of each class of a right side
  std::vector<int32_t> rendezett, hely;  // a class's rows by group
  std::vector<int32_t> mind;          // every row, the one group of the empty set
  uint64_t utkozes = 0;  // slots of another key met on a probe path, for the tests
};

struct igazolas {
  oszlopkeszlet jo, rossz;                // right sides that hold, that fail
  std::vector<uint64_t> torlendo;         // rows to delete, by right side
  std::vector<oszlopkeszlet> egyezesek;   // agree sets of rows that refuted
};

// Validates bal -> A for each A of jobbak (columns, or the row column
// d.oszlopszam, which is always exact); e applies to the columns. Adds the
// work done to munka.
void igazol(const rekordok& d, const oszlopkeszlet& bal, const oszlopkeszlet& jobbak,
            const tures& e, csoportosito& cs, igazolas& out, uint64_t& munka);

// The columns on which rows a and b agree: equal classes, neither -1.
oszlopkeszlet egyezes(const rekordok& d, size_t a, size_t b);
