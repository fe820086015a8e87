// The chase pass by pass as the page steps through it: the tableau before the
// first pass and after each, the cells each pass changed, and its merges.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>

#include "chase/chase.h"
#include "chase/mvd.h"

// How much of the chase a document carries, so that a huge input still gives
// a document the page can take: tableaux while their cells, added up over
// the steps, stay within tablacellak, and merge lines up to osszevonasok in
// all. The passes themselves are all run and counted.
struct lapkorlat {
  size_t tablacellak = 60000;
  size_t osszevonasok = 5000;
};

// Runs the chase of m prepared in s to its end and returns its steps; sets
// capped when some tableau or merge line was left out.
//
// A step: pass (0 before the first), tableau (null when left out), changed
// (the [row, column] pairs, from 0, of the cells that differ from the step
// before; null with the tableau), merges (the merge lines, as the trace
// writes them) and merge_count (all merges of the pass, also those left
// out).
// Names are written as names[c] for the column c.
nlohmann::json lepesek(const modell& m, allapot& s, const lapkorlat& k,
                       const std::vector<std::string>& names, bool& capped);

// The same for the chase with multivalued dependencies, prepared in s: each
// step has, besides the above, added (a line per row the pass added, as the
// trace writes it; up to the room that merge lines leave), added_count (all
// rows the pass added) and added_rows (the rows, from 0, that the pass
// added; null with the tableau). A step's tableau has the given rows first,
// then those added so far; changed compares the rows the step before had.
nlohmann::json tobb_lepesek(const modell& m, tobb_allapot& s, const lapkorlat& k,
                            const std::vector<std::string>& names, bool& capped);
