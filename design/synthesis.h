// The 3NF synthesis of U from a minimal cover.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/bitset.h"
#include "check/closure.h"
#include "check/limits.h"
#include "check/rules.h"
#include "design/design.h"
#include "input/model.h"

// The 3NF synthesis of m's attributes from the minimal cover fedes (in its
// order), whose closures e makes: one schema a left side of the cover, it
// and its right-hand columns, in the order the left sides first come, where
// left sides with equal closures share the schema of the first of them
// (Bernstein's merge of equivalent keys); then,
// when no schema holds a key of U, a key schema: the first of kulcsok (all
// keys, by size then columns; not decided unless kulcsok_kesz);
// then each schema inside another dropped, the later one of two equal.
// Proved as bizonyit() says. The work of closures and chases is kept
// within keret.szintezis. Returns 0, or 1 with hiba set when a chase could
// not be allocated.
int szintetizal(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
                const std::vector<halmaz>& kulcsok, bool kulcsok_kesz,
                const korlatok& keret, tervezet& out, std::string& hiba);
