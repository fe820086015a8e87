// What lossless-split writes on standard output: each part with its
// columns, keys and rows, the keys the data do not bear, the dependencies
// they break, and the join check; as text or as one JSON object.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "split/join.h"
#include "split/split.h"

// The report as text in the reader's language; megjegyzesek are lines said
// before the join check, ids of the catalogs (JSON keeps them as they are).
std::string jelentes_szoveg(const felosztas& f, const osszevetes& o,
                            const std::vector<std::string>& megjegyzesek);
// The report as JSON: tables (name, columns, types, primary_key, unique,
// foreign_keys, rows, keys_not_held), broken_dependencies, notes, and join
// (lossless, source_rows, joined_rows, extra_rows, missing_rows, examples).
nlohmann::ordered_json jelentes_json(const felosztas& f, const osszevetes& o,
                                     const std::vector<std::string>& megjegyzesek);
