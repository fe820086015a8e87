// The judgement of an input as JSON: one object per input, built in memory,
// so that a caller other than lossless-check (a web page, a test) can have
// it without going through standard output.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "check/analysis.h"

// The object of a rejected input: {"file", "error"} and no other key.
nlohmann::ordered_json hibas_json(const std::string& file, const std::string& reason);
// The object of a judgement run to its end on the model as it stands. When
// reszletek is false, the long parts are left empty for a writer that
// writes them one at a time: the list of dependencies and the list of the
// counterexample's projections.
nlohmann::ordered_json vizsgalat_json(const std::string& file, const vizsgalat& v,
                                      bool reszletek = true);
// The model's names as JSON strings hold them, in column order.
std::vector<std::string> json_nevek();
// Dependency k of v.f: {"left", "right", "preserved"}; nevek from json_nevek.
nlohmann::ordered_json fuggoseg_json(const std::vector<std::string>& nevek,
                                     const vizsgalat& v, size_t k);
// r's projection on sub-schema i of v.semak, as rows of values over its
// columns; v must hold the projections (v.ellenpelda is igen).
nlohmann::ordered_json vetulet_json(const vizsgalat& v, size_t i);
// Judges the model as it stands, read from file, and gives its object; when
// the chase cannot be allocated, the object of a rejected input.
nlohmann::ordered_json ellenorzes_json(const std::string& file,
                                       const korlatok& keret = {});
