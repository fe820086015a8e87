// Whether a submission's own dependency section says what the task's does.
#pragma once

#include <string>

#include "input/model.h"

// Whether the dependencies of a and b, over the same columns, imply each
// other: each functional one of either follows from the other's, by
// closures, and so does each multivalued one (through the dependency basis).
// Returns true, or false with tanu set to the first that does not follow,
// a's first, written with a's names ("A,B->C", "A->>B,C").
bool egyenerteku(const modell& a, const modell& b, std::string& tanu);
