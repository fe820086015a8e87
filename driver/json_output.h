// The JSON of a judgement on a stream.
#pragma once

#include <ostream>
#include <string>

#include "check/analysis.h"

// Writes vizsgalat_json(file, v) compactly, but with each dependency's
// object and each projection of the counterexample made and written in
// turn, so that a list of millions does not sit in memory as objects.
void json_ir(std::ostream& out, const std::string& file, const vizsgalat& v);
