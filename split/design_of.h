// The parts of a split: the sub-schemas of a design computed from the
// dependencies (3NF, BCNF or 4NF, as lossless-check designs them), or those
// of a decomposition given as it stands; each part's keys under the
// dependencies.
#pragma once

#include <string>
#include <vector>

#include "split/split.h"

// What the parts are made from. fuggosegek: an input file's text whose
// dependencies (functional and multivalued) name columns of the table, nev
// naming it in messages; forma: "3nf", "bcnf" or "4nf"; or, when semak is
// not empty, an input file's text whose sub-schemas are the parts, as they
// stand, semak_nev naming it.
struct tervkeres {
  std::string fuggosegek, fuggosegek_nev;
  std::string forma = "bcnf";
  std::string semak, semak_nev;
};

// Whether the input text has dependencies of its own (a line after the
// sub-schemas), as the reader reads it; false for a text it cannot read.
bool van_fuggosege(const std::string& text, const std::string& nev);

// Fills f.reszek (names, columns, keys under the dependencies, not yet
// checked on data) and the design's dependencies in tfuggosegek (source
// columns: each a left side and a right-hand column) for f.t's columns,
// and in fedes a minimal cover of them (empty when it was not decided).
// megjegyzesek gets a line for what the user should know, an id of the
// catalogs (4NF without multivalued dependencies is BCNF). Returns 0, or 1
// with hiba set: a text that cannot be read, a name that is no column of
// the table, a design not decided within its limits, a column the schemas
// leave out.
int reszeket_tervez(felosztas& f, const tervkeres& k, std::vector<sertes>& tfuggosegek,
                    std::vector<sertes>& fedes, std::vector<std::string>& megjegyzesek,
                    std::string& hiba);
