// The BCNF decomposition of U, from the 3NF synthesis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/closure.h"
#include "check/limits.h"
#include "check/rules.h"
#include "design/design.h"
#include "input/model.h"

// The BCNF decomposition: U itself when U is in BCNF; else from the
// synthesis szintezis (decided): itself when every schema is in BCNF; else each schema in
// turn, and the schemas it is split into, split on its least violation X->A (X least by
// size, then by columns, then A least) into X+ n S and X u (S - X+) until each is in
// BCNF, depth first; then each schema inside another dropped. Proved as bizonyit() says;
// the work within keret.bcnf. Returns 0, or 1 with hiba set when a chase could not be
// allocated.
int bcnf_bont(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
              const tervezet& szintezis, const korlatok& keret, tervezet& out,
              std::string& hiba);
