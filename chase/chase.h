// The chase: decides whether the decomposition in the model is lossless.
//
// Pass after pass, every dependency is applied to every pair of rows: when
// two rows agree on the left side and their cells of the right-hand column
// carry different symbols, the two symbols become one in the whole column.
// That symbol is the a-symbol if either was one, else the b-symbol with the
// lower row subscript. Every change thus joins two classes of symbols, so
// the chase ends, and a pass that ends as it began is a fixpoint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/model.h"

// True when some row of tabla has an a-cell in every column.
bool ak(const tablazat& tabla);
// The first row of tabla with an a-cell in every column, or -1.
int teljes_sor(const tablazat& tabla);
// Makes copy an exact copy of tabla.
void masol(const tablazat& tabla, tablazat& copy);
// True when copy holds exactly the tableau tabla.
bool hasonlit(const tablazat& tabla, const tablazat& copy);

// One merge that changed the tableau: dependency fugg made rows sor1 < sor2
// agree in column oszlop, whose cells there carried elotte1 and elotte2;
// every cell with either symbol now carries utana.
struct osszevonas {
  int32_t fugg;
  int32_t sor1, sor2;
  int32_t oszlop;
  elem elotte1, elotte2, utana;
};

// What the chase keeps between passes; see chase/state.h.
struct allapot;
struct allapot_torlo {
  void operator()(allapot* s) const;
};
using hajsza = std::unique_ptr<allapot, allapot_torlo>;

// Settings with which tests drive the chase into its rarer paths; a run
// uses the defaults. None of them can change a pass, a merge or a verdict.
// A build may cut every key by default (LOSSLESS_KEY_BITS), so that its
// whole test suite runs with colliding keys.
#ifndef LOSSLESS_KEY_BITS
#define LOSSLESS_KEY_BITS -1
#endif
struct beallitas {
  size_t naplo_korlat = 0;  // moves a column's log may keep; 0: the usual
  // Bits of a left-hand key kept (0: every key alike); -1: all, and exact
  // keys where the ids fit side by side.
  int kulcs_bitek = LOSSLESS_KEY_BITS;
  int sejtbajt = 0;          // bytes a cell's ids take at least (2 or 4), as
                             // for a tableau of many rows; 0: the usual
  size_t csoport_keret = 0;  // bytes the group tables and their bits may
                             // take; 0: the usual
  uint64_t mag = 0;          // what places keys in the tables; 0: at random
  // The order-free verdict (chase/verdict.h) keeps a column's shared cells
  // in an array, and a row's a-cells in bits, once they are a suruseg-th of
  // its rows or columns; 0: never, so that tests keep every cell in the
  // sparse places.
  int suruseg = 64;
};

// Prepares a chase of m in s; m must outlive s, and only the chase changes
// its tableau meanwhile. Returns 0, or 1 with hiba set (by nem_fer_el) when
// its state cannot be allocated.
int elokeszit(hajsza& s, modell& m, std::string& hiba, const beallitas& b = {});
// The loop's stop test, made before each pass: the last pass ended as it
// began, or a row is complete. With no columns the tableau is empty and
// the test holds at once.
bool vege(const allapot& s);
// Runs one pass over tabla and appends the merges that changed it to
// osszevonasok when given.
void menet(allapot& s, std::vector<osszevonas>* osszevonasok);
// Passes run so far.
int menetek(const allapot& s);
// Whether the last pass changed the tableau.
bool valtozott(const allapot& s);

// Runs the chase on a prepared state; returns whether the decomposition is
// lossless.
bool feldolgoz(allapot& s);
// Prepares and runs the chase of m; false, with hiba set, also when its
// state cannot be allocated. Callers that must tell the two apart prepare
// first.
bool feldolgoz(modell& m, std::string& hiba);
