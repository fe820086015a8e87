// Mending a lossy decomposition: sub-schemas to add after R1..Rn that make
// it lossless, each choice confirmed by the chase itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/bitset.h"
#include "check/rules.h"
#include "check/tristate.h"
#include "input/model.h"

// A model of m's columns and dependencies, both kinds, with the rows sorok
// and no tableau yet: what lefuttat chases.
modell probamodell(const modell& m, std::vector<std::vector<int32_t>> sorok);

// Builds trial's tableau and runs the chase on it, with its multivalued
// dependencies when it has any. Returns 0 with lossless set; 1 with hiba
// set when the tableau or the chase's state cannot be allocated; 2 when the
// chase with multivalued dependencies passed its limits undecided.
int lefuttat(modell& trial, bool& lossless, std::string& hiba);

// Runs the chase on a model of its own: m's rows extended by the rows of
// extra (an extra row equal to one already there, the same columns in the
// same order, adds nothing); m is not touched. Returns as lefuttat does.
int kiprobal(const modell& m, const std::vector<std::vector<int32_t>>& extra,
             bool& lossless, std::string& hiba);

enum class javitas_allapot : int8_t {
  kesz,        // found
  korlat,      // the chases would have passed the work limit
  lehetetlen,  // no columns: no row can be complete
  hiba,        // a chase could not be allocated (hiba says why)
};

// Sub-schemas to add, each in column order. One key of U, the first in the
// order of keys that is enough alone; otherwise X u {A} for each member of
// tagok (a cover of F) not known to be preserved (megorzott), then the
// first key (all columns when keys is empty): lossless, as the extended
// decomposition preserves the cover and holds a key. Then each added
// schema in turn is dropped when the rest stays lossless, so that none can
// be spared. A chase costs its rows times its columns and dependencies;
// all of them together may cost keret.
// Sub-schemas of m; hiba says why when the result is hiba.
javitas_allapot javit(const modell& m, const std::vector<halmaz>& keys,
                      const szabalyok& tagok, const std::vector<dontes>& megorzott,
                      uint64_t keret, std::vector<std::vector<int32_t>>& out,
                      std::string& hiba);
