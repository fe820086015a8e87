// The work limits of the checks. Work is counted in operations (closure
// steps, set words, look-ups, tableau cells), not seconds, so that a run
// decides the same things on every machine and every time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/model.h"

struct korlatok {
  uint64_t egyes = 500000000;       // closures of single columns, an aid only
  uint64_t ellenpelda = 200000000;  // cells of the projections
  uint64_t fedes = 1000000000;      // the minimal cover
  uint64_t megorzes = 1000000000;   // dependency preservation
  uint64_t kulcsok = 1000000000;    // the keys of U
  uint64_t sema = 500000000;        // the normal form of one sub-schema
  uint64_t formak = 4000000000;     // the normal forms of all of them
  uint64_t javitas = 100000000;     // the chases of the repair
  uint64_t vetites = 200000000;     // the projection of F on one sub-schema
  uint64_t vetitesek = 1000000000;  // the projections on all of them
  uint64_t szintezis = 1000000000;  // the 3NF synthesis and its proof
  uint64_t bcnf = 1000000000;       // the BCNF decomposition and its proof
  uint64_t tobb = 200000000;        // the chase with multivalued dependencies
  // Past kis_oszlopszam columns no limit is above alap + meretenkent times
  // the input's size (modell_merete): a large input whose checks cannot end
  // gives up within a few times what its chase costs, while one of a few
  // columns keeps the limits above, which decide it in full.
  size_t kis_oszlopszam = 20;
  uint64_t alap = 1000000;
  uint64_t meretenkent = 10;
};

// The size the limits scale with: the columns the input names, in its rows
// and on both sides of its dependencies (a left side written once per line).
uint64_t modell_merete(const modell& m);

// k for an input of oszlopszam columns and size meret.
korlatok merethez(const korlatok& k, size_t oszlopszam, uint64_t meret);
