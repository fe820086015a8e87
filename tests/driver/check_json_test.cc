// The judgement of worked textbook examples, through its JSON: a table of
// inputs and the keys of their expected objects.
#include "driver/check_json.h"

#include <gtest/gtest.h>

#include <sstream>

#include "check/repair.h"
#include "driver/json_output.h"
#include "support/model_text.h"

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
         "dependencies": [{"left": ["A"], "right": "B", "preserved": false},
                          {"left": ["B"], "right": "C", "preserved": true}],
         "preserving": false, "keys": [["A"]], "keys_complete": true, "prime": ["A"],
         "cover": [{"left": ["A"], "right": "B"}, {"left": ["B"], "right": "C"}],
         "normal_forms": [{"form": "BCNF", "keys": [["A"]], "violation": null},
                          {"form": "BCNF", "keys": [["B"]], "violation": null}],
         "repair": [["A", "B"]]})"},
    {"3NF but not BCNF", "A,B,C\n\nA,B->C\nC->B\n",
     R"({"lossless": true, "passes": 0, "complete_row": 1, "preserving": true,
         "keys": [["A", "B"], ["A", "C"]], "prime": ["A", "B", "C"],
         "cover": [{"left": ["A", "B"], "right": "C"}, {"left": ["C"], "right": "B"}],
         "normal_forms": [{"form": "3NF", "keys": [["A", "B"], ["A", "C"]],
                           "violation": {"left": ["C"], "right": "B"}}],
         "repair": null})"},
    {"2NF but not 3NF: a transitive dependency", "A,B,C\n\nA->B\nB->C\n",
     R"({"keys": [["A"]], "prime": ["A"],
         "normal_forms": [{"form": "2NF", "keys": [["A"]],
                           "violation": {"left": ["B"], "right": "C"}}]})"},
    {"1NF: a partial dependency", "A,B,C,D\n\nA,B->C\nB->D\n",
     R"({"keys": [["A", "B"]], "prime": ["A", "B"],
         "normal_forms": [{"form": "1NF", "keys": [["A", "B"]],
                           "violation": {"left": ["B"], "right": "D"}}]})"},
    {"lossless but a dependency lost", "S,Z\nC,Z\n\nC,S->Z\nZ->C\n",
     R"({"attributes": ["C", "S", "Z"], "schemas": [["S", "Z"], ["C", "Z"]],
         "lossless": true, "passes": 1, "complete_row": 1,
         "final_tableau": [["a", "a", "a"], ["a", "b2", "a"]],
         "dependencies": [{"left": ["C", "S"], "right": "Z", "preserved": false},
                          {"left": ["Z"], "right": "C", "preserved": true}],
         "preserving": false, "keys": [["C", "S"], ["S", "Z"]],
         "normal_forms": [{"form": "BCNF", "keys": [["S", "Z"]], "violation": null},
                          {"form": "BCNF", "keys": [["Z"]], "violation": null}],
         "repair": null})"},
    {"no dependencies", "A,B\nB,C\n",
     R"({"lossless": false, "passes": 1, "dependencies": [], "preserving": true,
         "keys": [["A", "B", "C"]], "cover": [], "repair": [["A", "B", "C"]]})"},
    {"empty input", "",
     R"({"attributes": [], "schemas": [], "lossless": false, "passes": 0,
         "complete_row": null, "final_tableau": [], "dependencies": [],
         "preserving": true, "keys": [[]], "keys_complete": true, "prime": [],
         "cover": [], "normal_forms": [], "repair": null})"},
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
};

void PrintTo(const eset& c, std::ostream* os) {
  *os << c.name;
}

class Ellenorzes : public testing::TestWithParam<eset> {};

TEST_P(Ellenorzes, GivesTheTextbookAnswers) {
  const eset& c = GetParam();
  ASSERT_EQ(beolvas_szoveg(c.text), 0);
  const json got = ellenorzes_json("be");
  const json want = json::parse(c.expected);
  EXPECT_EQ(got["file"], "be");
  for (const auto& [key, value] : want.items()) {
    EXPECT_EQ(got[key], value) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Esetek, Ellenorzes, testing::ValuesIn(esetek),
                         [](const auto& info) { return teszt_nev(info.param.name); });

TEST(Ellenorzes, KeysInTheDocumentedOrder) {
  ASSERT_EQ(beolvas_szoveg("A,B\n\nA->B\n"), 0);
  const json got = ellenorzes_json("be");
  std::vector<std::string> keys;
  for (const auto& [key, value] : got.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "file", "attributes", "schemas", "lossless", "passes", "complete_row",
                "final_tableau", "dependencies", "preserving", "keys", "keys_complete",
                "prime", "cover", "normal_forms", "repair"}));
  EXPECT_EQ(hibas_json("x", "x: nem nyithato meg"),
            json::parse(R"({"file": "x", "error": "x: nem nyithato meg"})"));
}

// The stream writer makes dependencies one at a time, to the same bytes.
TEST(Ellenorzes, WrittenAsBuilt) {
  for (const eset& c : esetek) {
    ASSERT_EQ(beolvas_szoveg(c.text), 0);
    vizsgalat v = vizsgalat_kezd();
    ASSERT_EQ(vizsgal(v), 0);
    std::ostringstream out;
    json_ir(out, "be", v);
    EXPECT_EQ(out.str(), vizsgalat_json("be", v).dump()) << c.name;
  }
}

// U = ABC, F = {A->B, B->C}, {AC, BC}: A, the only key, leaves it lossy.
TEST(Ellenorzes, AKeyAloneLeavesItLossyAndTheModelAsItWas) {
  ASSERT_EQ(beolvas_szoveg("A,C\nB,C\n\nA->B\nB->C\n"), 0);
  const std::string model = modell(), cells = cellak();
  bool lossless = true;
  ASSERT_EQ(kiprobal({{0}}, lossless), 0);
  EXPECT_FALSE(lossless);
  ASSERT_EQ(kiprobal({{0, 1}}, lossless), 0);
  EXPECT_TRUE(lossless);
  ASSERT_EQ(kiprobal({{0, 2}}, lossless), 0);
  EXPECT_FALSE(lossless) << "a row already there adds nothing";
  EXPECT_EQ(modell(), model);
  EXPECT_EQ(cellak(), cells);
}

// Names that are not UTF-8 are read as ISO 8859-2, so the JSON is valid.
TEST(Ellenorzes, NamesThatAreNotUtf8) {
  ASSERT_EQ(beolvas_szoveg("\xE9,A\n\xC3\xA9,\xFF\xFE\n\nA->\xE9\n"), 0);
  const std::string text = ellenorzes_json("dir/\xF5.txt").dump();
  ASSERT_TRUE(json::accept(text)) << text;
  const json got = json::parse(text);
  EXPECT_EQ(got["file"], "dir/\xC5\x91.txt");
  EXPECT_EQ(got["attributes"],
            json::parse(R"(["A", "\u00e9", "\u00e9", "\u02d9\u0163"])"));
  EXPECT_EQ(got["dependencies"][0]["right"], "\xC3\xA9");
  EXPECT_TRUE(json::accept(hibas_json("\xE9", "\xE9: \x80").dump()));
}

}  // namespace
