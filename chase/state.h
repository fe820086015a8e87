// The chase's state between passes; only the chase and its tests include it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chase/chase.h"

// A row given a new class in some column by the ido-th application of a
// dependency.
struct atiras {
  uint32_t ido;
  int32_t sor;
};

// The cells of each column fall into classes, one per symbol. A class is
// known by one of its rows (its id), whose cell in tabla always carries the
// class's symbol; osztaly names each row's class, kov links the rows of a
// class into a ring, and a join moves the rows of the smaller class, so that
// no row moves more than log2(rows) times per column. Moved rows are logged:
// a dependency applied again looks only at the rows moved in its left-hand
// columns since its last application, since two rows that come to agree on a
// left side do so because one of them moved. Every cell of tabla is brought
// up to date at the end of each pass.
struct allapot {
  std::vector<int32_t*> oszlop;  // the cells of column c, in tabla

  // Dependency f: right-hand column jobb[f] (-1 when it can never change
  // anything), left-hand columns bal[bal_kezdet[f] .. bal_kezdet[f + 1]), each
  // once, and the number of its last application (0: none yet). They are
  // filled in when the first pass reaches the dependency, so that one whose
  // column is filled by then costs nothing more.
  std::vector<int32_t> jobb;
  std::vector<uint32_t> bal_kezdet;
  std::vector<int32_t> bal;
  std::vector<uint32_t> alkalmazva;
  uint32_t ido = 0;  // applications so far

  // [column][row]
  std::vector<std::vector<int32_t>> osztaly;  // the id of the row's class
  std::vector<std::vector<int32_t>> kov;      // the next row of its class
  std::vector<std::vector<int32_t>> meret;    // [column][class id]: rows in the class
  // [column]: the rows in classes of two rows or more; the ids of such
  // classes (an id whose row has since moved is no longer one, and is
  // skipped); whether one class fills the column.
  std::vector<int32_t> kozos;
  std::vector<std::vector<int32_t>> osztalyok;
  std::vector<char> teli;
  // [column]: moved rows, oldest first, and the last application whose moves
  // were dropped from it to keep it short. A dependency applied before that
  // in one of its left-hand columns groups all rows again.
  std::vector<std::vector<atiras>> atirt;
  std::vector<uint32_t> levagva;
  size_t naplo_korlat = 0;  // the moves a log may hold: as many as the rows, 64 at least
  std::vector<char> piszkos;   // [column]: tabla has cells to bring up to date
  std::vector<int32_t> hiany;  // [row]: cells not a
  int32_t teljes = 0;          // rows with an a-cell in every column

  int menetek = 0;         // passes run so far
  bool valtozott = false;  // the last pass changed the tableau

  // Scratch space of one application. bal_osztaly and bal_meret point at the
  // osztaly and meret of the dependency's left-hand columns.
  std::vector<const int32_t*> bal_osztaly, bal_meret;
  std::vector<uint32_t> naplo_eleje;
  int kulcs_bitek = 0;                 // see kulcs in pass.cc
  bool kulcs_csomagolhato = true;      // false: always mix keys, as when they do not fit
  std::vector<uint64_t> hasito_kulcs;  // a hash table of left-hand keys, 0 in free slots,
  std::vector<int32_t> hasito_sor;     // and the row of each key
  std::vector<uint32_t> bejarva;       // [class id]: the application that last walked it
};
