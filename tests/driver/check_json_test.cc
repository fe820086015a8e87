// The judgement of worked textbook examples, through its JSON: a table of
// inputs and the keys of their expected objects; and the writers that give
// the JSON and the text as they go, on many inputs.
#include "driver/check_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "check/repair.h"
#include "driver/check_text.h"
#include "driver/json_output.h"
#include "support/file_text.h"
#include "support/limits.h"
#include "support/model_text.h"
#include "support/random_input.h"

namespace {

using json = nlohmann::ordered_json;

struct eset {
  const char* name;
  const char* text;
  const char* expected;  // some keys of the object, as JSON
};

const eset esetek[] = {
    // A key of U alone does not mend it (see below); AB does.
    {"a key alone is not enough", "A,C\nB,C\n\nA->B\nB->C\n",
     R"({"lossless": false, "passes": 1, "complete_row": null,
         "final_tableau": [["a", "b1", "a"], ["b2", "a", "a"]],
         "counterexample": {"projections": [[["a", "a"], ["b2", "a"]],
                                            [["b1", "a"], ["a", "a"]]],
                            "missing": ["a", "a", "a"]},
         "dependencies": [{"left": ["A"], "right": "B", "preserved": false},
                          {"left": ["B"], "right": "C", "preserved": true}],
         "preserving": false, "keys": [["A"]], "keys_complete": true, "prime": ["A"],
         "cover": [{"left": ["A"], "right": "B"}, {"left": ["B"], "right": "C"}],
         "normal_forms": [{"form": "BCNF", "keys": [["A"]], "violation": null,
                           "projected": [{"left": ["A"], "right": "C"}]},
                          {"form": "BCNF", "keys": [["B"]], "violation": null,
                           "projected": [{"left": ["B"], "right": "C"}]}],
         "repair": [["A", "B"]]})"},
    {"3NF but not BCNF", "A,B,C\n\nA,B->C\nC->B\n",
     R"({"lossless": true, "passes": 0, "complete_row": 1, "counterexample": null,
         "preserving": true,
         "keys": [["A", "B"], ["A", "C"]], "prime": ["A", "B", "C"],
         "cover": [{"left": ["A", "B"], "right": "C"}, {"left": ["C"], "right": "B"}],
         "normal_forms": [{"form": "3NF", "keys": [["A", "B"], ["A", "C"]],
                           "violation": {"left": ["C"], "right": "B"},
                           "projected": [{"left": ["C"], "right": "B"},
                                         {"left": ["A", "B"], "right": "C"}]}],
         "repair": null})"},
    {"2NF but not 3NF: a transitive dependency", "A,B,C\n\nA->B\nB->C\n",
     R"({"keys": [["A"]], "prime": ["A"],
         "normal_forms": [{"form": "2NF", "keys": [["A"]],
                           "violation": {"left": ["B"], "right": "C"},
                           "projected": [{"left": ["A"], "right": "B"},
                                         {"left": ["B"], "right": "C"}]}]})"},
    {"1NF: a partial dependency", "A,B,C,D\n\nA,B->C\nB->D\n",
     R"({"keys": [["A", "B"]], "prime": ["A", "B"],
         "normal_forms": [{"form": "1NF", "keys": [["A", "B"]],
                           "violation": {"left": ["B"], "right": "D"},
                           "projected": [{"left": ["B"], "right": "D"},
                                         {"left": ["A", "B"], "right": "C"}]}]})"},
    {"lossless but a dependency lost", "S,Z\nC,Z\n\nC,S->Z\nZ->C\n",
     R"({"attributes": ["C", "S", "Z"], "schemas": [["S", "Z"], ["C", "Z"]],
         "lossless": true, "passes": 1, "complete_row": 1,
         "final_tableau": [["a", "a", "a"], ["a", "b2", "a"]],
         "dependencies": [{"left": ["C", "S"], "right": "Z", "preserved": false},
                          {"left": ["Z"], "right": "C", "preserved": true}],
         "preserving": false, "keys": [["C", "S"], ["S", "Z"]],
         "normal_forms": [{"form": "BCNF", "keys": [["S", "Z"]], "violation": null,
                           "projected": []},
                          {"form": "BCNF", "keys": [["Z"]], "violation": null,
                           "projected": [{"left": ["Z"], "right": "C"}]}],
         "repair": null,
         "synthesis": {"schemas": [["C", "S", "Z"]], "lossless": true, "preserving": true,
                       "forms": ["3NF"],
                       "steps": [{"kind": "group", "left": ["C", "S"], "right": ["Z"],
                                  "schema": ["C", "S", "Z"]},
                                 {"kind": "group", "left": ["Z"], "right": ["C"],
                                  "schema": ["C", "Z"]},
                                 {"kind": "inside", "schema": ["C", "Z"],
                                  "in": ["C", "S", "Z"]}]},
         "bcnf": {"schemas": [["C", "Z"], ["S", "Z"]], "lossless": true,
                  "forms": ["BCNF", "BCNF"], "lost": [{"left": ["C", "S"], "right": "Z"}],
                  "steps": [{"kind": "split", "schema": ["C", "S", "Z"],
                             "violation": {"left": ["Z"], "right": "C"},
                             "parts": [["C", "Z"], ["S", "Z"]]}]}})"},
    {"no dependencies", "A,B\nB,C\n",
     R"({"lossless": false, "passes": 1, "dependencies": [], "preserving": true,
         "counterexample": {"projections": [[["a", "a"], ["b2", "a"]],
                                            [["a", "b1"], ["a", "a"]]],
                            "missing": ["a", "a", "a"]},
         "keys": [["A", "B", "C"]], "cover": [], "repair": [["A", "B", "C"]]})"},
    {"empty input", "",
     R"({"attributes": [], "schemas": [], "lossless": false, "passes": 0,
         "complete_row": null, "final_tableau": [],
         "counterexample": {"projections": [], "missing": []}, "dependencies": [],
         "preserving": true, "keys": [[]], "keys_complete": true, "prime": [],
         "cover": [], "normal_forms": [], "repair": null, "synthesis": null,
         "bcnf": null})"},
    {"trivial and repeated dependencies", "A,B\n\nA->A\nA->B\nA->B\nA,B->B\n",
     R"({"dependencies": [{"left": ["A"], "right": "A", "preserved": true},
                          {"left": ["A"], "right": "B", "preserved": true},
                          {"left": ["A"], "right": "B", "preserved": true},
                          {"left": ["A", "B"], "right": "B", "preserved": true}],
         "cover": [{"left": ["A"], "right": "B"}], "keys": [["A"]]})"},
    {"an extraneous left column", "A,B,C\n\nA->B\nA,B->C\nA->C\n",
     R"({"cover": [{"left": ["A"], "right": "B"}, {"left": ["A"], "right": "C"}]})"},
    {"a redundant member", "A,B,C\n\nA->B\nB->C\nA->C\n",
     R"({"cover": [{"left": ["A"], "right": "B"}, {"left": ["B"], "right": "C"}]})"},
    // Names as written; a sub-schema and a left side in column order, once.
    {"order and repeats", "b,a,a\nc,b\n\nb,b,a->c\n",
     R"({"attributes": ["a", "b", "c"], "schemas": [["a", "b"], ["b", "c"]],
         "dependencies": [{"left": ["a", "b"], "right": "c", "preserved": false}],
         "repair": [["a", "b", "c"]]})"},
    // Rows equal on a sub-schema give one tuple of its projection, from the
    // first of them.
    {"a tuple once in a projection", "A,B\nB,C\nC,D\n\nB->C\n",
     R"({"final_tableau": [["a", "a", "a", "b1"], ["b2", "a", "a", "b2"],
                           ["b3", "b3", "a", "a"]],
         "counterexample": {"projections": [[["a", "a"], ["b2", "a"], ["b3", "b3"]],
                                            [["a", "a"], ["b3", "a"]],
                                            [["a", "b1"], ["a", "b2"], ["a", "a"]]],
                            "missing": ["a", "a", "a", "a"]}})"},
};

void PrintTo(const eset& c, std::ostream* os) {
  *os << c.name;
}

class Ellenorzes : public testing::TestWithParam<eset> {};

TEST_P(Ellenorzes, GivesTheTextbookAnswers) {
  const eset& c = GetParam();
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, c.text), 0);
  const json got = ellenorzes_json(m, "be");
  const json want = json::parse(c.expected);
  EXPECT_EQ(got["file"], "be");
  for (const auto& [key, value] : want.items()) {
    EXPECT_EQ(got[key], value) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Esetek, Ellenorzes, testing::ValuesIn(esetek),
                         [](const auto& info) { return teszt_nev(info.param.name); });

TEST(Ellenorzes, KeysInTheDocumentedOrder) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B\n\nA->B\n"), 0);
  const json got = ellenorzes_json(m, "be");
  std::vector<std::string> keys;
  for (const auto& [key, value] : got.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "file",           "warnings",      "attributes",   "schemas",
                      "lossless",       "passes",        "complete_row", "final_tableau",
                      "counterexample", "dependencies",  "mvds",         "preserving",
                      "keys",           "keys_complete", "prime",        "cover",
                      "normal_forms",   "repair",        "synthesis",    "bcnf",
                      "fourth_nf"}));
  EXPECT_EQ(hibas_json("x", "x: nem nyithato meg", modell{}).dump(),
            R"({"file":"x","warnings":[],"error":"x: nem nyithato meg"})");
}

// The reader's warnings, one a kind at its first line with the later lines
// counted, in both objects and from both writers; each warning's keys in
// this order.
TEST(Ellenorzes, WarningsOfTheReader) {
  const struct {
    const char* text;
    std::string warnings;
  } cases[] = {
      {"A,B,\nB,,C\nC->D\n\xE9\n",
       R"([{"line":1,"kind":"empty_name","name":"","more":1},)"
       R"({"line":3,"kind":"arrow_in_schema","name":"C->D","more":0},)"
       R"({"line":4,"kind":"not_utf8","name":")"
       "\xC3\xA9"
       R"(","more":0}])"},
      {" \n", R"([{"line":null,"kind":"no_schema","name":null,"more":0}])"},
      {"A,\x1B[31m\nA,\xC2\x85\n",
       R"([{"line":1,"kind":"control_character","name":"\u001b[31m","more":1}])"},
      {"A,B\n\nA->B\n", "[]"},
  };
  for (const auto& c : cases) {
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, c.text), 0) << c.text;
    vizsgalat v = vizsgalat_kezd(m);
    ASSERT_EQ(vizsgal(v), 0);
    const json built = vizsgalat_json("be", v);
    EXPECT_EQ(built["warnings"].dump(), c.warnings) << c.text;
    std::ostringstream out;
    json_ir(out, "be", v);
    EXPECT_EQ(out.str(), built.dump()) << c.text;
    EXPECT_EQ(hibas_json("be", "be: hiba", m)["warnings"].dump(), c.warnings) << c.text;
  }
}

// The inputs the writers are tried on: the textbook cases, the shipped
// examples, generated ones under limits that stop each step in turn, and
// names that JSON must escape or read as ISO 8859-2.
struct bemenet {
  std::string name, text;
  korlatok keret;
};

std::vector<bemenet> bemenetek() {
  std::vector<bemenet> out;
  for (const eset& c : esetek) out.push_back({c.name, c.text, {}});
  for (const char* name :
       {"ab-bc.txt", "whole-column.txt", "cycle.txt", "three-way.txt", "repair.txt"}) {
    out.push_back({name, fajl_szovege(std::string(EXAMPLES_DIR) + "/" + name), {}});
  }
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    const std::string text =
        random_decomposition(seed, 4 + int(seed % 7), 1 + int(seed % 5), 5, 16, 3);
    for (uint64_t limit : {0, 30, 300}) {
      out.push_back({"seed " + std::to_string(seed) + " limit " + std::to_string(limit),
                     text, egyforma_korlatok(limit)});
    }
    out.push_back({"seed " + std::to_string(seed), text, {}});
  }
  korlatok one_schema;
  one_schema.sema = 0;
  out.push_back({"one schema's limit", out.back().text, one_schema});
  // A,B -> every other column: only a look at the subsets, too many of 70
  // columns, would show the sub-schema to be in BCNF.
  std::string row = "A0,A1", deps;
  for (int i = 2; i < 70; ++i) {
    row += ",A" + std::to_string(i);
    deps += "A0,A1->A" + std::to_string(i) + "\n";
  }
  out.push_back({"a sub-schema of 70 columns", row + "\n\n" + deps, {}});
  out.push_back({"names to escape",
                 "\"q\",b\\s,c\x01"
                 "d\tx\nc\x01"
                 "d\tx,e\x7F\n\n\"q\"->e\x7F\nb\\s->c\x01"
                 "d\tx\n",
                 {}});
  out.push_back({"names not UTF-8", "\xE9,A\n\xC3\xA9,\xFF\xFE\n\nA->\xE9\n", {}});
  return out;
}

// Reads b into m and judges it into v under b's limits.
testing::AssertionResult megitel(const bemenet& b, modell& m, vizsgalat& v) {
  if (beolvas_szoveg(m, b.text) != 0) return testing::AssertionFailure() << b.name;
  v = vizsgalat_kezd(m, b.keret);
  if (vizsgal(v) != 0) return testing::AssertionFailure() << b.name << ": " << v.hiba;
  return testing::AssertionSuccess();
}

// The stream writer makes each part as it writes it, to the bytes of the
// document built in memory.
TEST(Ellenorzes, WrittenAsBuilt) {
  for (const bemenet& b : bemenetek()) {
    modell m;
    vizsgalat v;
    ASSERT_TRUE(megitel(b, m, v));
    std::ostringstream out;
    json_ir(out, "be", v);
    EXPECT_EQ(out.str(), vizsgalat_json("be", v).dump()) << b.name;
  }
}

// The text of each input, as the fixture holds it: "=== NAME" lines, each
// followed by the text of the input so named.
std::map<std::string, std::string> szovegek(const std::string& fixture) {
  std::map<std::string, std::string> out;
  std::istringstream in(fixture);
  std::string line, name;
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) == 0) {
      name = line.substr(4);
      out[name];
    } else {
      out[name] += line + "\n";
    }
  }
  return out;
}

// The text names every step's outcome, undecided ones too; it is written as
// it is made, and must not change a byte for that. With LOSSLESS_WRITE_FIXTURE
// set, the fixture is written anew first (for a change of the text that is
// meant; read its diff before committing it).
TEST(Ellenorzes, TextAsTheFixtureHoldsIt) {
  const std::string path =
      std::filesystem::path(__FILE__).replace_filename("check_texts.txt").string();
  if (std::getenv("LOSSLESS_WRITE_FIXTURE")) {
    std::ofstream fixture(path, std::ios::binary);
    for (const bemenet& b : bemenetek()) {
      modell m;
      vizsgalat v;
      ASSERT_TRUE(megitel(b, m, v));
      fixture << "=== " << b.name << "\n";
      vizsgalat_szoveg(fixture, "be", v, false);
    }
  }
  const std::map<std::string, std::string> want = szovegek(fajl_szovege(path));
  std::set<std::string> tried;
  for (const bemenet& b : bemenetek()) {
    modell m;
    vizsgalat v;
    ASSERT_TRUE(megitel(b, m, v));
    std::ostringstream out;
    vizsgalat_szoveg(out, "be", v, false);
    const auto found = want.find(b.name);
    ASSERT_NE(found, want.end()) << b.name << " is missing from " << path;
    EXPECT_EQ(out.str(), found->second) << b.name;
    tried.insert(b.name);
  }
  EXPECT_EQ(tried.size(), want.size()) << path << " holds texts of no input";
}

// Each projection is made of the final tableau's rows over its sub-schema's
// columns, each tuple once, in the order of its first row; the missing tuple
// is all a and in no row. Read from the JSON alone, as the page reads it.
TEST(Ellenorzes, ProjectionsOfTheFinalTableau) {
  int lossy = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    modell m;
    if (beolvas_szoveg(m, random_input(seed, 6, 6, 4, 6)) != 0) continue;
    const json got = ellenorzes_json(m, "be");
    if (got["lossless"]) {
      EXPECT_TRUE(got["counterexample"].is_null()) << seed;
      continue;
    }
    ++lossy;
    const json& rows = got["final_tableau"];
    const json& attributes = got["attributes"];
    const json& projections = got["counterexample"]["projections"];
    ASSERT_EQ(projections.size(), got["schemas"].size()) << seed;
    for (size_t i = 0; i < projections.size(); ++i) {
      std::vector<size_t> columns;
      for (const json& name : got["schemas"][i]) {
        columns.push_back(size_t(std::find(attributes.begin(), attributes.end(), name) -
                                 attributes.begin()));
      }
      json want = json::array();
      for (const json& row : rows) {
        json tuple = json::array();
        for (size_t c : columns) tuple.push_back(row[c]);
        if (std::find(want.begin(), want.end(), tuple) == want.end())
          want.push_back(tuple);
      }
      EXPECT_EQ(projections[i], want) << seed << " schema " << i;
    }
    const json missing = got["counterexample"]["missing"];
    EXPECT_EQ(missing, json(std::vector<std::string>(attributes.size(), "a"))) << seed;
    EXPECT_EQ(std::find(rows.begin(), rows.end(), missing), rows.end()) << seed;
  }
  EXPECT_GT(lossy, 50);
}

// Projections larger than their limit are not decided: null, not a part.
TEST(Ellenorzes, ProjectionsPastTheirLimit) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B\nB,C\n"), 0);
  korlatok keret;
  keret.ellenpelda = 7;  // the projections have 2 x 2 + 2 x 2 cells
  EXPECT_TRUE(ellenorzes_json(m, "be", keret)["counterexample"].is_null());
  ASSERT_EQ(beolvas_szoveg(m, "A,B\nB,C\n"), 0);
  keret.ellenpelda = 8;
  EXPECT_EQ(ellenorzes_json(m, "be", keret)["counterexample"]["projections"].size(), 2u);
}

// U = ABC, F = {A->B, B->C}, {AC, BC}: A, the only key, leaves it lossy.
TEST(Ellenorzes, AKeyAloneLeavesItLossyAndTheModelAsItWas) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,C\nB,C\n\nA->B\nB->C\n"), 0);
  const std::string model = modell_szovege(m), cells = cellak(m);
  bool lossless = true;
  std::string hiba;
  ASSERT_EQ(kiprobal(m, {{0}}, lossless, hiba), 0);
  EXPECT_FALSE(lossless);
  ASSERT_EQ(kiprobal(m, {{0, 1}}, lossless, hiba), 0);
  EXPECT_TRUE(lossless);
  ASSERT_EQ(kiprobal(m, {{0, 2}}, lossless, hiba), 0);
  EXPECT_FALSE(lossless) << "a row already there adds nothing";
  EXPECT_EQ(modell_szovege(m), model);
  EXPECT_EQ(cellak(m), cells);
}

// Names that are not UTF-8 are read as ISO 8859-2, so the JSON is valid.
TEST(Ellenorzes, NamesThatAreNotUtf8) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "\xE9,A\n\xC3\xA9,\xFF\xFE\n\nA->\xE9\n"), 0);
  const std::string text = ellenorzes_json(m, "dir/\xF5.txt").dump();
  ASSERT_TRUE(json::accept(text)) << text;
  const json got = json::parse(text);
  EXPECT_EQ(got["file"], "dir/\xC5\x91.txt");
  EXPECT_EQ(got["attributes"],
            json::parse(R"(["A", "\u00e9", "\u00e9", "\u02d9\u0163"])"));
  EXPECT_EQ(got["dependencies"][0]["right"], "\xC3\xA9");
  EXPECT_TRUE(json::accept(hibas_json("\xE9", "\xE9: \x80", m).dump()));
}

}  // namespace
