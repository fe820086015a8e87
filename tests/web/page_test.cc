// The page's document against the reference chase, the trace and the report:
// what the page draws must be what the commands compute.
#include "web/page.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "driver/check_json.h"
#include "driver/report.h"
#include "driver/trace.h"
#include "gen/order.h"
#include "gen/output.h"
#include "gen/search.h"
#include "input/reader.h"
#include "support/file_text.h"
#include "support/model_text.h"
#include "support/random_input.h"
#include "support/reference.h"
#include "web/base64.h"

namespace {

using nlohmann::json;

const std::string lossless_utf8 = "vesztes\xC3\xA9gmentes";
const std::string lossy_utf8 = "nem vesztes\xC3\xA9gmentes";

json cells(const referencia_tabla& t) {
  json rows = json::array();
  for (const auto& row : t) {
    json out = json::array();
    for (int symbol : row)
      out.push_back(symbol < 0 ? "a" : "b" + std::to_string(symbol + 1));
    rows.push_back(out);
  }
  return rows;
}

json differences(const referencia_tabla& before, const referencia_tabla& after) {
  json changed = json::array();
  for (size_t j = 0; j < after.size(); ++j) {
    for (size_t c = 0; c < after[j].size(); ++c) {
      if (before[j][c] != after[j][c]) changed.push_back({j, c});
    }
  }
  return changed;
}

// The merge lines of lossless-trace, pass by pass.
std::vector<std::vector<std::string>> trace_merges(const std::string& text) {
  modell m;
  EXPECT_EQ(beolvas_szoveg(m, text), 0);
  hajsza s;
  std::string hiba;
  EXPECT_EQ(elokeszit(s, m, hiba), 0);
  std::ostringstream out;
  nyomkovet(out, m, *s);
  std::vector<std::vector<std::string>> passes;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 7 && line.compare(line.size() - 7, 7, ". menet") == 0) {
      passes.emplace_back();
    } else if (line.find(" oszlop: ") != std::string::npos) {
      passes.back().push_back(line);
    }
  }
  return passes;
}

// lossless-trace's output for an input with multivalued dependencies, read
// back: the tableau before the first pass and after each, as rows of "a"
// and "b<k>" cells with the rows it marks as added, each pass's merge and
// added-row lines, and its last line.
struct tobb_nyom {
  std::vector<json> tableaux;
  std::vector<std::vector<bool>> marked;  // [tableau][row]: labelled R<n>+
  std::vector<std::vector<std::string>> merges, added;
  std::string last;
};

// "a(  3)" or "b(1,3)" as the page writes it: "a" or "b1".
std::string cell_of(const std::string& written) {
  if (written[0] == 'a') return "a";
  return "b" + written.substr(2, written.find(',') - 2);
}

tobb_nyom mvd_trace(const std::string& text) {
  modell m;
  std::string hiba;
  EXPECT_EQ(elemez(m, text, "bemenet", hiba, true), 0) << hiba;
  std::ostringstream out;
  tobbel_nyomkovet(out, m, true);
  tobb_nyom t;
  std::istringstream lines(out.str());
  bool in_table = false;
  for (std::string line; std::getline(lines, line);) {
    const bool row = line.size() > 1 && line[0] == 'R' && std::isdigit(line[1]);
    if (row) {
      if (!in_table) {
        t.tableaux.push_back(json::array());
        t.marked.emplace_back();
      }
      std::istringstream cells(line);
      std::string label, cell;
      cells >> label;
      t.marked.back().push_back(label.back() == '+');
      json out_row = json::array();
      // A cell is written with blanks inside: "a(  3)"; read up to ')'.
      for (std::string part; cells >> part;) {
        cell += part;
        if (cell.back() != ')') continue;
        out_row.push_back(cell_of(cell));
        cell.clear();
      }
      t.tableaux.back().push_back(out_row);
    } else if (line.size() > 7 && line.compare(line.size() - 7, 7, ". menet") == 0) {
      t.merges.emplace_back();
      t.added.emplace_back();
    } else if (line.find(" oszlop: ") != std::string::npos) {
      t.merges.back().push_back(line);
    } else if (line.find(" => uj sor: ") != std::string::npos) {
      t.added.back().push_back(line);
    }
    in_table = row;
    if (!line.empty()) t.last = line;
  }
  return t;
}

// The page on an input with multivalued dependencies: the chase's steps are
// lossless-trace's, the checks lossless-check's, and the report is offered
// only when lossless takes the input.
void agrees_with_the_mvd_commands(const std::string& text) {
  modell m;
  std::string hiba;
  ASSERT_EQ(elemez(m, text, "bemenet", hiba, true), 0) << text;
  ASSERT_FALSE(m.tobbek.empty()) << text;
  const int given = m.tabla.sorok;
  const json check = json(ellenorzes_json(m, "bemenet", lap_keret()));
  const tobb_nyom trace = mvd_trace(text);
  const json doc = lap(text, "bemenet");

  ASSERT_TRUE(doc["error"].is_null()) << doc["error"];
  EXPECT_EQ(doc["check"], check) << text;
  EXPECT_EQ(doc["given_rows"], given) << text;
  const size_t passes = trace.merges.size();
  EXPECT_EQ(doc["passes"], passes) << text;
  const bool decided = trace.last.find("nem dontott") == std::string::npos;
  if (decided) {
    EXPECT_EQ(doc["verdict"], trace.last) << text;
    EXPECT_EQ(doc["lossless"], trace.last == lossless_utf8) << text;
  } else {
    EXPECT_TRUE(doc["verdict"].is_null()) << text;
    EXPECT_TRUE(doc["lossless"].is_null()) << text;
  }
  // Where the check's chase has the same limits, it decides the same.
  if (m.oszlopok.size() <= korlatok{}.kis_oszlopszam) {
    EXPECT_EQ(doc["check"]["lossless"], doc["lossless"]) << text;
    EXPECT_EQ(doc["check"]["final_tableau"], doc["final_tableau"]) << text;
  }

  const json& steps = doc["steps"];
  ASSERT_EQ(steps.size(), passes + 1) << text;
  ASSERT_EQ(trace.tableaux.size(), passes + 1) << text;
  for (size_t pass = 0; pass <= passes; ++pass) {
    const json& step = steps[pass];
    EXPECT_EQ(step["pass"], pass) << text;
    if (pass > 0) {
      // Lines past the document's room are left out, the counts kept.
      const auto first = [&](const std::vector<std::string>& lines, const json& kept) {
        if (!doc["steps_capped"]) {
          EXPECT_EQ(kept.size(), lines.size()) << "pass " << pass;
        }
        return json(std::vector<std::string>(
            lines.begin(), lines.begin() + long(std::min(kept.size(), lines.size()))));
      };
      EXPECT_EQ(step["merges"], first(trace.merges[pass - 1], step["merges"]))
          << "pass " << pass;
      EXPECT_EQ(step["merge_count"], trace.merges[pass - 1].size()) << "pass " << pass;
      EXPECT_EQ(step["added"], first(trace.added[pass - 1], step["added"]))
          << "pass " << pass;
      EXPECT_EQ(step["added_count"], trace.added[pass - 1].size()) << "pass " << pass;
    }
    if (step["tableau"].is_null()) continue;
    EXPECT_EQ(step["tableau"], trace.tableaux[pass]) << "pass " << pass << "\n" << text;
    // The trace marks the rows past the given ones; the step names those
    // this pass added, the last ones of its tableau.
    const size_t rows = step["tableau"].size();
    const size_t before = pass == 0 ? rows : steps[pass - 1]["tableau"].size();
    json added = json::array();
    for (size_t j = before; j < rows; ++j) added.push_back(j);
    EXPECT_EQ(step["added_rows"], added) << "pass " << pass;
    for (size_t j = 0; j < rows; ++j) {
      EXPECT_EQ(trace.marked[pass][j], j >= size_t(given))
          << "pass " << pass << " row " << j;
    }
  }
  EXPECT_EQ(doc["final_tableau"], trace.tableaux.back()) << text;

  modell plain;
  std::string reason;
  if (elemez(plain, text, "bemenet", reason) != 0) {
    EXPECT_TRUE(doc["report"].is_null()) << text;
    EXPECT_EQ(doc["report_error"], reason) << text;
  } else {
    const referencia want = referencia_chase(plain);
    EXPECT_EQ(doc["report"], base64(jelentes_szovege(text, want.lossless))) << text;
    EXPECT_TRUE(doc["report_error"].is_null()) << text;
  }
}

void agrees_with_the_commands(const std::string& text) {
  modell m;
  std::string hiba;
  ASSERT_EQ(elemez(m, text, "bemenet", hiba, true), 0) << text;
  if (!m.tobbek.empty()) {
    agrees_with_the_mvd_commands(text);
    return;
  }
  ASSERT_EQ(beolvas_szoveg(m, text), 0) << text;
  const json check = json(ellenorzes_json(m, "bemenet", lap_keret()));
  ASSERT_EQ(beolvas_szoveg(m, text), 0) << text;
  const referencia_tabla initial = modell_tabla(m);
  const referencia want = referencia_chase(m);
  const auto merges = trace_merges(text);
  const json doc = lap(text, "bemenet");

  ASSERT_TRUE(doc["error"].is_null()) << doc["error"];
  EXPECT_EQ(doc["lossless"], want.lossless) << text;
  EXPECT_EQ(doc["verdict"], want.lossless ? lossless_utf8 : lossy_utf8) << text;
  EXPECT_EQ(doc["passes"], want.passes) << text;
  EXPECT_EQ(doc["report"], base64(jelentes_szovege(text, want.lossless))) << text;
  EXPECT_FALSE(doc["steps_capped"]) << text;
  // The checks are lossless-check's, and judge the input the chase above
  // judged, from its initial tableau.
  EXPECT_EQ(doc["check"], check) << text;
  EXPECT_EQ(doc["check"]["lossless"], doc["lossless"]) << text;
  EXPECT_EQ(doc["check"]["passes"], doc["passes"]) << text;
  EXPECT_EQ(doc["check"]["final_tableau"], doc["final_tableau"]) << text;
  EXPECT_TRUE(lap(text, "bemenet", {}, false)["check"].is_null()) << text;

  const json& steps = doc["steps"];
  ASSERT_EQ(steps.size(), size_t(want.passes) + 1) << text;
  EXPECT_EQ(steps[0]["tableau"], cells(initial)) << text;
  EXPECT_EQ(steps[0]["changed"], json::array()) << text;
  for (int pass = 1; pass <= want.passes; ++pass) {
    const json& step = steps[size_t(pass)];
    const referencia_tabla& before = pass == 1 ? initial : want.after[size_t(pass) - 2];
    const referencia_tabla& after = want.after[size_t(pass) - 1];
    EXPECT_EQ(step["pass"], pass) << text;
    EXPECT_EQ(step["tableau"], cells(after)) << "pass " << pass << "\n" << text;
    EXPECT_EQ(step["changed"], differences(before, after)) << "pass " << pass << "\n"
                                                           << text;
    EXPECT_EQ(step["merges"], json(merges[size_t(pass) - 1])) << text;
    EXPECT_EQ(step["merge_count"], merges[size_t(pass) - 1].size()) << text;
  }
  EXPECT_EQ(doc["final_tableau"], steps.back()["tableau"]) << text;

  const json& rows = doc["final_tableau"];
  int complete = 0;
  for (size_t j = 0; j < rows.size() && complete == 0; ++j) {
    bool all_a = !rows[j].empty();
    for (const json& cell : rows[j]) all_a = all_a && cell == "a";
    if (all_a) complete = int(j) + 1;
  }
  EXPECT_EQ(doc["complete_row"], complete ? json(complete) : json()) << text;
}

TEST(Lap, ShippedExamples) {
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    agrees_with_the_commands(fajl_szovege(entry.path().string()));
    ++read;
  }
  EXPECT_GE(read, 4);
}

TEST(Lap, RandomInputs) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const std::string text = random_input(seed, 7, 5, 4, 9);
    modell m;
    if (beolvas_szoveg(m, text) != 0) continue;  // names an attribute of no row
    agrees_with_the_commands(text);
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

// Inputs with multivalued dependencies: lossless and lossy ones, mixed
// with functional ones, a name that makes lossless read X->>Y as X->(>Y),
// and one whose rows blow up past the chase's limit.
std::string blow_up(int pairs) {
  std::string rows, mvds;
  for (int i = 1; i <= pairs; ++i) {
    rows += "K,A" + std::to_string(i) + "\nK,B" + std::to_string(i) + "\n";
    mvds += "K->>A" + std::to_string(i) + "\n";
  }
  return rows + "\n" + mvds;
}

TEST(Lap, MultivaluedDependencies) {
  const struct {
    std::string input;
    json lossless;
    bool report;
  } cases[] = {
      {"C,T\nC,B\n\nC->>T\n", true, false},
      {"A,B\nB,C\n\nA->>B\n", false, false},
      {"A,B\nB,C\nC,D\n\nB->>A\nC->D\n", true, false},
      {"A,B,C\nA,D\n\nB->C\nA->>B,C\nA->>D\n", true, false},
      {"A,B\nA,>B\n\nA->>B\n", true, true},
      {"A,B\r\n\r\nA->>B\r\n", true, false},
      {blow_up(12), nullptr, false},
  };
  for (const auto& c : cases) {
    agrees_with_the_mvd_commands(c.input);
    const json doc = lap(c.input, "bemenet");
    EXPECT_EQ(doc["lossless"], c.lossless) << c.input;
    EXPECT_EQ(doc["report"].is_string(), c.report) << c.input;
  }
  const json doc = lap(blow_up(12), "bemenet");
  EXPECT_TRUE(doc["steps_capped"]);
  size_t lines = 0;
  for (const json& step : doc["steps"]) lines += step["added"].size();
  EXPECT_EQ(lines, lapkorlat{}.osszevonasok);
  EXPECT_GT(doc["final_tableau"].size(), doc["limits"]["rows"].get<size_t>());
  EXPECT_EQ(doc["mvds"].size(), 12u);
  EXPECT_EQ(doc["mvds"][0], "K->>A1");
}

// What the page draws of 4NF, in the shape check.js reads: a BCNF
// sub-schema's 4NF witness and a 4NF split's both X->>Y with Y a list (a
// functional violation's right side is one name), and the 4NF
// decomposition with the members of the BCNF one; none without
// multivalued dependencies.
TEST(Lap, FourthNormalFormAsThePageDrawsIt) {
  const json check = lap("C,T,B\n\nC->>T\n", "bemenet")["check"];
  const json mvd = {{"left", json::array({"C"})}, {"right", json::array({"B"})}};
  EXPECT_EQ(check["normal_forms"][0]["form"], "BCNF");
  EXPECT_EQ(check["normal_forms"][0]["violation"], mvd);
  const json& fourth = check["fourth_nf"];
  EXPECT_EQ(fourth["schemas"],
            json::array({json::array({"B", "C"}), json::array({"C", "T"})}));
  EXPECT_EQ(fourth["forms"], json::array({"4NF", "4NF"}));
  EXPECT_EQ(fourth["lossless"], true);
  EXPECT_EQ(fourth["lost"], json::array());
  ASSERT_EQ(fourth["steps"].size(), 1u);
  EXPECT_EQ(fourth["steps"][0]["kind"], "split");
  EXPECT_EQ(fourth["steps"][0]["violation"], mvd);
  EXPECT_EQ(fourth["steps"][0]["parts"], fourth["schemas"]);
  std::set<std::string> keys, bcnf_keys;
  for (const auto& member : fourth.items()) keys.insert(member.key());
  for (const auto& member : check["bcnf"].items()) bcnf_keys.insert(member.key());
  EXPECT_EQ(keys, bcnf_keys);

  const json lost = lap("A,B,C,D\n\nA->>B\nB->C\n", "bemenet")["check"];
  const json b_c = {{"left", json::array({"B"})}, {"right", "C"}};
  EXPECT_EQ(lost["normal_forms"][0]["violation"], b_c);
  EXPECT_EQ(lost["fourth_nf"]["lost"], json::array({b_c}));
  // U in 4NF is its own design, in one step.
  EXPECT_EQ(lap("A,B\n\nA->>B\n", "bemenet")["check"]["fourth_nf"]["steps"],
            json::array({json{{"kind", "whole"}}}));
  EXPECT_TRUE(lap("A,B\nB,C\n\nB->C\n", "bemenet")["check"]["fourth_nf"].is_null());
}

// An X->>Y line added to random inputs: the page against the commands.
TEST(Lap, RandomInputsWithAMultivaluedDependency) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    std::string text = random_input(seed, 5, 5, 3, 4);
    modell m;
    if (beolvas_szoveg(m, text) != 0) continue;
    const std::vector<std::string>& n = m.oszlopok;
    text += n[seed % n.size()] + "->>" + n[(seed / 3) % n.size()] + "," +
            n[(seed / 7) % n.size()] + "\n";
    agrees_with_the_mvd_commands(text);
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

TEST(Lap, DescribesTheModel) {
  const json doc = lap("B,A\nB,C\n\nB->C,A\n", "bemenet");
  EXPECT_EQ(doc["attributes"], json({"A", "B", "C"}));
  EXPECT_EQ(doc["schemas"],
            json::array({json::array({"B", "A"}), json::array({"B", "C"})}));
  EXPECT_EQ(doc["dependencies"], json({"B->C", "B->A"}));
}

TEST(Lap, EmptyInput) {
  const json doc = lap("", "bemenet");
  EXPECT_EQ(doc["passes"], 0);
  EXPECT_EQ(doc["steps"].size(), 1u);
  EXPECT_EQ(doc["final_tableau"], json::array());
  EXPECT_EQ(doc["verdict"], lossy_utf8);
  EXPECT_EQ(doc["report"], base64("\nnem vesztes\xE9gmentes\n"));
}

TEST(Lap, InputErrorsAsTheCommandsGiveThem) {
  struct {
    const char* input;
    std::string error;
    json line;
  } cases[] = {
      {"A,B\n\nA->B\nA,B\n", "bemenet:4: hianyzik a \"->\"", 4},
      {"A,B\r\n\r\nA->C\r\n", "bemenet:3: ismeretlen attributum: \"C\"", 3},
      {"\n\n\nA\n\n\n\n\n\n\n\n\n\nA->B\n", "bemenet:14: ismeretlen attributum: \"B\"",
       14},
  };
  for (const auto& c : cases) {
    const json doc = lap(c.input, "bemenet");
    EXPECT_EQ(doc["error"], c.error);
    EXPECT_EQ(doc["error_line"], c.line) << c.error;
    for (const char* key :
         {"verdict", "passes", "final_tableau", "steps", "report", "check"}) {
      EXPECT_TRUE(doc[key].is_null()) << key << " with " << c.error;
    }
    EXPECT_EQ(
        json(lap_ellenorzes(c.input, "bemenet")),
        json({{"file", "bemenet"}, {"warnings", json::array()}, {"error", c.error}}));
  }
}

// What the reader noticed, for the notice above the result: as the checks'
// JSON has it, on an input the page judges and on one it rejects.
TEST(Lap, WarningsOfTheReader) {
  const struct {
    const char* input;
    json warnings;
  } cases[] = {
      {"A,B\nB,C\n\nB->C\n", json::array()},
      {"A,B,\nB,C\nB->C\n",
       json::parse(R"([{"line": 1, "kind": "empty_name", "name": "", "more": 0},
                       {"line": 3, "kind": "arrow_in_schema", "name": "B->C", "more": 0}])")},
      {"A,B,\n\nA->C\n",
       json::parse(R"([{"line": 1, "kind": "empty_name", "name": "", "more": 0}])")},
      {"",
       json::parse(R"([{"line": null, "kind": "no_schema", "name": null, "more": 0}])")},
      {"C,T\nC,B\n\nC->>T\n\x01,\n", json::array()},
  };
  for (const auto& c : cases) {
    const json doc = lap(c.input, "bemenet");
    EXPECT_EQ(doc["warnings"], c.warnings) << c.input;
    EXPECT_EQ(json(lap_ellenorzes(c.input, "bemenet"))["warnings"], c.warnings)
        << c.input;
  }
}

// The entry serves one input after another in one process.
TEST(Lap, EachInputOnItsOwn) {
  const std::string example = "A,B\nB,C\n\nB->C\n";
  const json alone = lap(example, "bemenet");
  lap("X,Y\nY,Z\nQ\n\nY->Z\n", "bemenet");
  EXPECT_EQ(lap(example, "bemenet"), alone);
  lap("A\n\nA->B\n", "bemenet");
  EXPECT_EQ(lap(example, "bemenet"), alone);
}

// K1,K2 K2,K3 ... with the dependencies from the end backwards: one more
// pass for every link.
std::string chain(int n) {
  std::string text;
  for (int i = 1; i < n; ++i) {
    text += "K" + std::to_string(i) + ",K" + std::to_string(i + 1) + "\n";
  }
  text += "\n";
  for (int i = n - 1; i >= 1; --i) {
    text += "K" + std::to_string(i) + "->K" + std::to_string(i + 1) + "\n";
  }
  return text;
}

TEST(Lap, CapsTableauxAndMergeLines) {
  const std::string text = chain(6);  // 5 rows x 6 columns
  const json full = lap(text, "bemenet");
  ASSERT_GE(full["passes"], 3);
  ASSERT_FALSE(full["steps_capped"]);

  const json doc = lap(text, "bemenet", lapkorlat{2 * 30 + 29, 1});
  EXPECT_TRUE(doc["steps_capped"]);
  const json& steps = doc["steps"];
  ASSERT_EQ(steps.size(), full["steps"].size());
  size_t lines = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i < 2) {
      EXPECT_EQ(steps[i]["tableau"], full["steps"][i]["tableau"]) << i;
      EXPECT_EQ(steps[i]["changed"], full["steps"][i]["changed"]) << i;
    } else {
      EXPECT_TRUE(steps[i]["tableau"].is_null()) << i;
      EXPECT_TRUE(steps[i]["changed"].is_null()) << i;
    }
    EXPECT_EQ(steps[i]["merge_count"], full["steps"][i]["merge_count"]) << i;
    lines += steps[i]["merges"].size();
  }
  EXPECT_EQ(lines, 1u);
  EXPECT_EQ(steps[1]["merges"][0], full["steps"][1]["merges"][0]);
  for (const char* key : {"passes", "verdict", "final_tableau", "report"}) {
    EXPECT_EQ(doc[key], full[key]) << key;
  }

  const json tiny = lap(text, "bemenet", lapkorlat{29, 100});
  EXPECT_TRUE(tiny["steps_capped"]);
  EXPECT_TRUE(tiny["steps"][0]["tableau"].is_null());
  EXPECT_EQ(tiny["final_tableau"], full["final_tableau"]);
}

// The page decides r's projections up to a million cells: past that its
// counterexample is undecided, while the command's is not.
TEST(Lap, ProjectionsWithinThePagesLimit) {
  std::string text;
  for (int i = 1; i <= 100; ++i) {
    text += "K" + std::to_string(i);
    for (int c = 1; c <= 100; ++c) text += ",C" + std::to_string(c);
    text += "\n";
  }
  // 100 rows, each projected on 101 columns of 100 sub-schemas: 1,010,000.
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text), 0);
  vizsgalat v = vizsgalat_kezd(m);
  ASSERT_EQ(vizsgal(v), 0);
  EXPECT_EQ(v.ellenpelda, dontes::igen);
  const json check = json(lap_ellenorzes(text, "bemenet"));
  EXPECT_EQ(check["lossless"], false);
  EXPECT_TRUE(check["counterexample"].is_null());

  const std::string smaller = text.substr(text.find('\n') + 1);  // 990,000 cells
  EXPECT_EQ(
      json(lap_ellenorzes(smaller, "bemenet"))["counterexample"]["projections"].size(),
      99u);
}

// Names that are UTF-8 stay as typed; others are read as ISO 8859-2, the
// same in the chase's sections and in the checks', so the page shows one
// name one way.
TEST(LapSzoveg, AnyBytesGiveValidJson) {
  const std::string text =
      "N\xC3\xA9v,\xE9\xFF\nN\xC3\xA9v,C\n\n\xE9\xFF->C\nN\xC3\xA9v->\xE9\xFF\n";
  const json doc = json::parse(lap_szoveg(text, "bemenet"));
  const std::string latin2 = "\xC3\xA9\xCB\x99";  // the bytes E9 FF as ISO 8859-2
  EXPECT_EQ(doc["attributes"], json({"C", "N\xC3\xA9v", latin2}));
  EXPECT_EQ(doc["schemas"][0], json({"N\xC3\xA9v", latin2}));
  EXPECT_EQ(doc["dependencies"], json({latin2 + "->C", "N\xC3\xA9v->" + latin2}));
  bool merge_named = false;
  for (const json& step : doc["steps"]) {
    for (const json& line : step["merges"]) {
      merge_named =
          merge_named || line.get<std::string>().find(latin2) != std::string::npos;
    }
  }
  EXPECT_TRUE(merge_named) << doc["steps"].dump();
  EXPECT_EQ(doc["report"], base64(jelentes_szovege(text, true)));
  EXPECT_EQ(doc["check"]["attributes"], doc["attributes"]);
  EXPECT_TRUE(json::accept(lap_ellenorzes_szoveg(text, "bemenet")));
}

// The exercise as lossless-gen writes it: 001.txt of a set of one.
std::string gen_file(uint64_t mag, int attributumok, int semak, int fuggosegek,
                     int vesztesegmentes) {
  rendeles r;
  r.van_mag = true, r.mag = mag;
  r.attributumok = attributumok, r.semak = semak, r.fuggosegek = fuggosegek;
  r.vesztesegmentes = vesztesegmentes;
  std::vector<talalat> t;
  std::vector<kimeneti_fajl> f;
  std::string hiba;
  EXPECT_EQ(general(r, t, hiba), 0) << hiba;
  EXPECT_EQ(fajlok(t, f, hiba), 0) << hiba;
  for (const kimeneti_fajl& x : f) {
    if (x.nev == "001.txt") return x.tartalom;
  }
  ADD_FAILURE() << "no 001.txt";
  return "";
}

struct order_case {
  uint64_t seed;
  int attributes, schemas, dependencies, verdict;
};

// The page's exercise is the command's, for the smallest and largest sizes
// the page offers and each verdict; the verdict asked is the one the chase
// gives.
TEST(LapFeladat, SameAsTheCommandsFile) {
  const order_case orders[] = {
      {1, 3, 2, 1, -1}, {1, 3, 2, 1, 1},  {7, 3, 2, 2, 0},
      {42, 4, 2, 3, 1}, {42, 4, 3, 3, 0}, {2024, 5, 3, 4, -1},
      {99, 6, 3, 6, 1}, {99, 6, 3, 6, 0}, {123456789, 7, 4, 8, 0},
      {5, 8, 5, 10, 1}, {5, 8, 4, 10, 0}, {UINT64_MAX, 6, 3, 5, 1}};
  for (const order_case& o : orders) {
    const std::string seed = std::to_string(o.seed);
    SCOPED_TRACE(seed + " " + std::to_string(o.attributes) + " " +
                 std::to_string(o.schemas) + " " + std::to_string(o.dependencies) + " " +
                 std::to_string(o.verdict));
    const json doc = json::parse(
        lap_feladat_szoveg(seed, o.attributes, o.schemas, o.dependencies, o.verdict));
    ASSERT_TRUE(doc["error"].is_null()) << doc.dump();
    EXPECT_EQ(doc["seed"], seed);
    const std::string text = doc["text"].get<std::string>();
    EXPECT_EQ(text, gen_file(o.seed, o.attributes, o.schemas, o.dependencies, o.verdict));
    const json chased = lap(text, "bemenet", {}, false);
    ASSERT_TRUE(chased["error"].is_null()) << chased.dump();
    EXPECT_EQ(chased["attributes"].size(), size_t(o.attributes));
    EXPECT_EQ(chased["schemas"].size(), size_t(o.schemas));
    EXPECT_EQ(chased["dependencies"].size(), size_t(o.dependencies));
    if (o.verdict >= 0) {
      EXPECT_EQ(chased["lossless"], o.verdict == 1);
    }
  }
}

TEST(LapFeladat, SeedsMakeDifferentExercises) {
  std::set<std::string> texts;
  for (int seed = 0; seed < 8; ++seed) {
    texts.insert(
        lap_feladat(std::to_string(seed), 6, 3, 6, -1)["text"].get<std::string>());
  }
  EXPECT_GT(texts.size(), 4u);
}

TEST(LapFeladat, OrdersOutOfRangeAreRefused) {
  struct bad {
    std::string seed;
    int attributes, schemas, dependencies, verdict;
  };
  const bad orders[] = {{"", 5, 3, 4, -1},
                        {"-1", 5, 3, 4, -1},
                        {"12a", 5, 3, 4, -1},
                        {" 12", 5, 3, 4, -1},
                        {"18446744073709551616", 5, 3, 4, -1},
                        {"99999999999999999999", 5, 3, 4, -1},
                        {"1", 2, 2, 1, -1},
                        {"1", 9, 3, 4, -1},
                        {"1", 5, 1, 4, -1},
                        {"1", 5, 6, 4, -1},
                        {"1", 5, 3, 0, -1},
                        {"1", 5, 3, 11, -1},
                        {"1", 5, 3, 4, 2},
                        {"1", 5, 3, 4, -2}};
  for (const bad& o : orders) {
    const json doc =
        lap_feladat(o.seed, o.attributes, o.schemas, o.dependencies, o.verdict);
    EXPECT_TRUE(doc["error"].is_string()) << o.seed << " " << doc.dump();
    EXPECT_TRUE(doc["text"].is_null());
    EXPECT_TRUE(doc["seed"].is_null());
  }
}

}  // namespace
