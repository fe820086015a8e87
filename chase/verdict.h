// The verdict alone, by a route that keeps no passes: the chase's fixpoint
// does not depend on the order of its merges, so the merges are made as a
// work list finds them, and the first row with an a-cell in every column
// ends the run. lossless takes it; lossless-trace, lossless-check and the
// page keep the passes, whose merges they show.
#pragma once

#include <string>

#include "chase/chase.h"
#include "input/model.h"

// Decides whether the decomposition in m is lossless, without its tableau
// (m.tabla is not read, and may be empty). Returns 0 with lossless set, or 1
// with hiba set (by nem_fer_el) when its state cannot be allocated.
int eldont(const modell& m, bool& lossless, std::string& hiba, const beallitas& b = {});

// Whether the route pays for m: its tableau has more than 16 cells for each
// name the input writes (sub-schemas and left sides), so that the passes,
// whose every pass and every byte grows with the cells, cost more than the
// route, which grows with the names and the cells it changes. On an input
// with many dependencies over a tableau of few cells a pass groups rows for
// many dependencies at once, and the passes are the faster.
bool eldontheto(const modell& m);
