// The chase: decides whether the decomposition in the model is lossless.
//
// Pass after pass, every dependency is applied to every pair of rows: when
// two rows agree on the left side and their cells of the right-hand column
// carry different symbols, the two symbols become one in the whole column.
// That symbol is the a-symbol if either was one, else the b-symbol with the
// lower row subscript. Every change thus joins two classes of symbols, so
// the chase ends, and a pass that ends as it began is a fixpoint.
#pragma once

#include <cstdint>
#include <vector>

#include "input/model.h"

// True when some row has an a-cell in every column.
bool ak();
// The first row with an a-cell in every column, or -1.
int teljes_sor();
// Makes copy an exact copy of tabla.
void masol(tablazat& copy);
// True when copy holds exactly the current tableau.
bool hasonlit(const tablazat& copy);

// A dependency with its names resolved to column indexes.
struct szabaly {
  int32_t jobb;
  std::vector<int32_t> bal;
};

// What the chase keeps between passes.
struct allapot {
  std::vector<std::vector<elem>*> oszlop;  // the cells of each column, by index
  std::vector<szabaly> szabalyok;          // fuggosegek, in file order
  tablazat elozo;                          // the tableau at the start of the last pass
  int menetek = 0;                         // passes run so far
};

// One merge that changed the tableau: dependency fugg made rows sor1 < sor2
// agree in column oszlop, whose cells there carried elotte1 and elotte2;
// every cell with either symbol now carries utana.
struct osszevonas {
  int32_t fugg;
  int32_t sor1, sor2;
  int32_t oszlop;
  elem elotte1, elotte2, utana;
};

// Resolves the model for a chase. A dependency naming a name without a
// column is left out rather than read out of bounds; the reader rejects
// such files.
allapot elokeszit();
// The loop's stop test, made before each pass: the last pass ended as it
// began, or a row is complete.
bool vege(allapot& s);
// Runs one pass over tabla and appends its merges to naplo when given.
void menet(allapot& s, std::vector<osszevonas>* naplo);
// Runs the chase on tabla; returns whether the decomposition is lossless.
// The second form leaves the chase's state, with its pass count, in s.
bool feldolgoz();
bool feldolgoz(allapot& s);
