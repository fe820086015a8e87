// The grades as JSON: one object per submission, the keys of the CSV
// columns in their order.
#pragma once

#include <nlohmann/json.hpp>

#include "grade/grade.h"

// {"file", "covers", "lossless", "preserving", "lowest", "meets", "reason"}:
// booleans as JSON booleans, a value not computed or not decided null, the
// reason null when the goal is met; names that are not UTF-8 read as
// ISO 8859-2, as lossless-check writes them.
nlohmann::ordered_json osztalyzat_json(const osztalyzat& o);
