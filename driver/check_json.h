// The judgement of an input as JSON: one object per input, built in memory,
// so that a caller other than lossless-check (a web page, a test) can have
// it without going through standard output.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design/analysis.h"

// Each column's name as a JSON string holds it (json_szoveg), so that each
// is converted once while a document may name it millions of times.
std::vector<std::string> json_nevei(const modell& m);

// The tableau as rows of cells, "a" for an a-symbol and "b<k>" for the
// b-symbol of row k, counted from 1: the final tableau here, and every
// tableau of the page, whose document is an nlohmann::json (keys sorted)
// where this one is an nlohmann::ordered_json (keys as made). Made for
// those two.
template <typename Json>
Json tabla_json(const tablazat& t);

// A sub-schema's projected dependencies, [{"left", "right"}, ...], or null
// when not decided; names as json_nevei gives them.
nlohmann::ordered_json vetites_json(const std::vector<std::string>& n, const vetites& p);
// A design of U: {"schemas", "lossless", "preserving", "forms", "steps"}; of
// the BCNF decomposition, "lost" (f's members not preserved, null when not
// decided) in place of "preserving"; null when not decided.
nlohmann::ordered_json tervezet_json(const std::vector<std::string>& n,
                                     const szabalyok& f, const tervezet& t, bool bcnf);

// The 4NF decomposition: {"schemas", "lossless", "steps"}, or null without
// multivalued dependencies or when not decided.
nlohmann::ordered_json negyedik_json(const std::vector<std::string>& n,
                                     const vizsgalat& v);

// The reader's warnings of m, in its order: [{"line", "kind", "name",
// "more"}], kind as gyanu_neve names it, line and name null for a warning
// about the input as a whole, more the later lines with the same kind.
template <typename Json>
Json figyelmeztetesek_json(const modell& m);

// The object of a rejected input, m what was read of it: {"file",
// "warnings", "error"} and no other key.
nlohmann::ordered_json hibas_json(const std::string& file, const std::string& reason,
                                  const modell& m);
// The object of a judgement run to its end: {"file", "warnings",
// "attributes", ...}.
// lossless-check writes the same bytes as it goes, with json_ir.
nlohmann::ordered_json vizsgalat_json(const std::string& file, const vizsgalat& v);
// Judges m, read from file, and gives its object; when the chase cannot be
// allocated, the object of a rejected input.
nlohmann::ordered_json ellenorzes_json(modell& m, const std::string& file,
                                       const korlatok& keret = {});
