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

// Judges m, read from file, and writes the bytes of
// ellenorzes_json(m, file, keret).dump() as json_ir makes them, so that a
// large judgement is never a document in memory.
void ellenorzest_ir(std::ostream& out, modell& m, const std::string& file,
                    const korlatok& keret = {});
