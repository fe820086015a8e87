// The JSON of a judgement on a stream, written as it is made.
#pragma once

#include <ostream>
#include <string>

#include "design/analysis.h"

// Writes the bytes of vizsgalat_json(file, v).dump(), but makes each part
// as it writes it: no list (the dependencies, the final tableau, the
// projections of the counterexample, the keys, ...) sits in memory whole,
// as objects or as text.
void json_ir(std::ostream& out, const std::string& file, const vizsgalat& v);
