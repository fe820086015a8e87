// The search for the minimal functional dependencies X->A that hold in a
// table (and, on the way, its keys): no file, terminal or clock, so that
// the page can run it too.
//
// A hybrid of sampling and validation, level by level. Pairs of rows that
// agree on some column are compared (neighbours within each column's
// classes, at growing distances while that keeps finding new agree sets);
// each agree set S refutes S->A for every A outside it. For each right side
// A the candidates are the minimal left sides that no refutation covers
// (discover/tree.h). Then, for sizes 0, 1, 2, ... in turn, every candidate
// of that size is validated against all rows (discover/validate.h): one that
// holds is a minimal dependency (each proper subset is covered by a
// refutation), one that fails yields the agree set of two rows that show it,
// a refutation that replaces it (and others) by larger candidates. When a
// size is done, every minimal dependency with a left side of that size has
// been found, whatever the sampling found: the sample only spares
// validations. With a tolerance (--error) a column's candidate that fails
// refutes only itself, and the count of rows to delete decides. Keys are the
// left sides of the row column, the "right side" that two rows share only
// when they are equal in every column.
//
// Use: feltaras_kezd, then lep until kesz is set (each step does a bounded
// part of the work; feltaras_allapota names it), then read leletek and
// kulcsok, sorted.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "discover/columns.h"
#include "discover/records.h"
#include "discover/tree.h"
#include "discover/validate.h"

// A minimal dependency bal -> jobb found; torlendo: the least rows to
// delete for it to hold (its g3 error times the rows).
struct lelet {
  oszlopkeszlet bal;
  int32_t jobb = 0;
  uint64_t torlendo = 0;
};

// The test settings of the search: none changes what it finds.
struct feltarasi_beallitas {
  int hash_bitek = 64;     // the grouping hashes cut to so many bits
  bool mintavetel = true;  // compare pairs of rows before validating
};

// What the user asks for, and the limit of the work.
struct feltaras_kerdes {
  tures e;               // --error
  int max_bal = -1;      // --max-lhs, -1 for none
  // The work limit, in operations (rows looked at, tree nodes visited,
  // pairs compared): alap plus cellankent times the table's cells.
  uint64_t alap = 2000000000;
  uint64_t cellankent = 1000;
  feltarasi_beallitas beallitas;
};

enum class feltarasi_fazis { mintavetel, szintek, kesz };

struct feltaras {
  feltaras_kerdes k;
  rekordok d;
  jeloltfa fa;
  csoportosito cs;
  igazolas ig;
  feltarasi_fazis fazis = feltarasi_fazis::mintavetel;
  // Sampling: each column's distance of the next round and its yield.
  std::vector<uint32_t> tavolsag;
  std::vector<double> hozam;
  std::unordered_set<oszlopkeszlet, keszlet_hash> egyezesek;
  // Levels: the current size, its left sides, the next one to validate.
  int szint = 0;
  std::vector<oszlopkeszlet> tagok;
  size_t kovetkezo = 0;
  std::vector<lelet> leletek;         // sorted when kesz
  std::vector<oszlopkeszlet> kulcsok;  // sorted when kesz
  uint64_t munka = 0, keret = 0;
  bool kesz = false;
  bool teljes = true;        // false when the work limit stopped it
  // The left-side size searched in full: when teljes, the columns or
  // max_bal, the most asked for.
  int teljes_szint = -1;
  uint64_t validalas = 0, cafolat = 0;  // counts, for the bench
};

// Starts the search of a table given by its codes (sorok x ertekszam.size(),
// row after row, as adattabla has them), which it takes over.
void feltaras_kezd(feltaras& f, std::vector<int32_t>&& kodok, size_t sorok,
                   const std::vector<int32_t>& ertekszam, const feltaras_kerdes& k);
// One bounded step of the search.
void lep(feltaras& f);
// Runs the search to its end.
void feltar(feltaras& f);
// What the search is doing, for a progress line.
std::string feltaras_allapota(const feltaras& f);
