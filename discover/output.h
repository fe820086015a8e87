// What lossless-discover writes: an input file of this toolset, or JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "discover/search.h"

// The input file of a table's dependencies: the columns in the table's
// order on one line (one sub-schema), an empty line, then each dependency
// found as LEFT->RIGHT, its left side's columns in table order ("->A" for
// a constant column), in the search's order.
std::string bemenet_szoveg(const std::vector<std::string>& oszlopok,
                           const std::vector<lelet>& leletek);

// The search's findings as one JSON object: columns, rows, distinct_rows,
// dependencies (left, right, and with turessel error, the g3 error), keys,
// complete and searched_up_to. Names that are not UTF-8 are read as
// ISO 8859-2.
nlohmann::ordered_json feltaras_json(const std::vector<std::string>& oszlopok,
                                     const feltaras& f, bool turessel);
