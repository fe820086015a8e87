// The 4NF decomposition of U, under functional and multivalued
// dependencies.
#pragma once

#include <string>

#include "check/limits.h"
#include "check/rules.h"
#include "design/design.h"
#include "input/model.h"

// The 4NF decomposition of U: starting from U itself, each schema S in
// turn, and the schemas it is split into, is split on its least violation
// X->>Y into X u Y and S - (Y - X) until each is in 4NF, depth first; then
// each schema inside another dropped. Steps as for BCNF (vagas: bal X,
// jobbak Y's columns, egyik X u Y, masik S - (Y - X)). Proved lossless by
// the chase with the multivalued dependencies; every schema is in 4NF.
// Which members of tagok (the model's functional dependencies, in order)
// it preserves by the functional ones alone, as the BCNF decomposition
// says: f is a list equivalent to them. Returns 0, or 1 with hiba set when
// a chase could not be allocated.
int negyedik_bont(const modell& m, const tobbsor& t, const szabalyok& f,
                  const szabalyok& tagok, const korlatok& keret, tervezet& out,
                  std::string& hiba);
