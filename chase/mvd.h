// The chase with multivalued dependencies as well as functional ones.
//
// A pass applies each functional dependency in model order as the chase
// without them does (two rows that agree on the left side get one symbol in
// the right-hand column, in the whole column: the a-symbol if either has
// it, else the b-symbol of the lower row), then each multivalued dependency
// X->>Y in input order: for two rows t1, t2 (of those there when it began,
// t1 before t2 in row order, both orders tried) that agree on X, the row
// that is t1 on X u Y and t2 elsewhere is added when the tableau lacks it.
// No symbol is ever made, so the chase ends; but the rows can grow
// exponentially, so rows and work have limits, past which nothing is
// decided. The stop test before each pass: the last pass changed nothing,
// a row is all a-symbols, or a limit was passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chase/chase.h"
#include "input/model.h"

struct tobb_korlat {
  size_t sorok = 20000;        // rows the tableau may grow to
  uint64_t munka = 200000000;  // cells compared, copied and renamed
};

// A row added: the multivalued dependency tobb of the model made it from
// rows sor1 and sor2 (t1 and t2); it is row sor.
struct sorpotlas {
  int32_t tobb;
  int32_t sor1, sor2;
  int32_t sor;
};

struct tobb_allapot {
  const modell* m = nullptr;
  tobb_korlat korlat;
  std::vector<std::vector<int32_t>> sorok;  // each row's symbols by column
  int32_t adott = 0;                        // rows of the initial tableau
  int menetek = 0;
  bool valtozott = true;  // whether the last pass changed the tableau
  bool tullepte = false;  // a limit was passed: nothing more is decided
  uint64_t munka = 0;
  std::vector<std::vector<int32_t>> x, xy;  // [MVD]: X and X u Y, columns
};

// Prepares the chase of m from its initial tableau; m must outlive s.
void tobb_kezd(tobb_allapot& s, const modell& m, const tobb_korlat& k = {});
// The stop test, made before each pass.
bool tobb_vege(const tobb_allapot& s);
// Runs one pass, appending the merges and the added rows when given.
void tobb_menet(tobb_allapot& s, std::vector<osszevonas>* merges,
                std::vector<sorpotlas>* added);
// Runs passes until the stop test holds.
void tobb_feldolgoz(tobb_allapot& s);
// The first row all of a-symbols, or -1.
int32_t tobb_teljes_sor(const tobb_allapot& s);
// The tableau as it stands, given rows first and then the added ones.
void tobb_tabla(const tobb_allapot& s, tablazat& out);
