// Runs the built lossless-split and opens what it writes with SQLite's
// library: the parts, keys and foreign keys, the view against the source,
// values and names that SQL could misread, the script loaded into a fresh
// database, lossy decompositions and dependencies the data break, and
// outputs refused or left unwritten.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>
#include "split/rows.h"
#include "support/file_text.h"
#include "support/run.h"

namespace {

futas split(const std::vector<std::string>& args) {
  return parancsot_futtat(SPLIT_BIN, args);
}

std::vector<sor> rows(sqlite3* db, const std::string& sql) {
  return sqlite_sorai(db, sql);
}

sqlite3* open(const std::string& path) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  return db;
}

std::vector<std::string> files_in_dir() {
  std::vector<std::string> out;
  DIR* d = opendir(munkamappa().c_str());
  while (dirent* e = readdir(d)) out.push_back(e->d_name);
  closedir(d);
  return out;
}

// Names and values SQL could misread: quotes, ;, --, a newline, non-ASCII,
// the empty string ("") and NULL (an empty field).
const char* const nasty_csv =
    "id,\"na\"\"me\",semi;colon,dash--x,\xc5\x91z\n"
    "1,it's,a;b,--c,\xc3\xa1rv\xc3\xadz\n"
    "2,it's,a;b,\"line\nbreak\",\"\"\n"
    "3,\"x\"\"y\",,'; DROP TABLE t;--,\n"
    "4,\"x\"\"y\",,\"\",z\n"
    "5,,q,e,\n";
const char* const nasty_deps =
    "id,na\"me,semi;colon,dash--x,\xc5\x91z\n\nid->na\"me,dash--x,\xc5\x91z\nna\"me->"
    "semi;colon\n";

std::vector<sor> nasty_rows() {
  return {{"1", "it's", "a;b", "--c", "\xc3\xa1rv\xc3\xadz"},
          {"2", "it's", "a;b", "line\nbreak", ""},
          {"3", "x\"y", "<NULL>", "'; DROP TABLE t;--", "<NULL>"},
          {"4", "x\"y", "<NULL>", "", "z"},
          {"5", "<NULL>", "q", "e", "<NULL>"}};
}

TEST(SplitRun, NastyNamesAndValuesComeBackByteForByte) {
  const std::string t = fajlba("nasty.csv", nasty_csv),
                    d = fajlba("nasty-deps.txt", nasty_deps);
  const std::string db = munkamappa() + "/nasty.sqlite",
                    sql = munkamappa() + "/nasty.sql";
  futas f = split({"--deps", d, "--out", db, "--sql", sql, "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  const nlohmann::json j = nlohmann::json::parse(f.out);
  ASSERT_EQ(j["tables"].size(), 2u);
  const bool first = j["tables"][0]["columns"].size() == 4;
  const nlohmann::json& ids = j["tables"][first ? 0 : 1];
  const nlohmann::json& names = j["tables"][first ? 1 : 0];
  EXPECT_EQ(ids["columns"], nlohmann::json({"id", "na\"me", "dash--x", "\xc5\x91z"}));
  EXPECT_EQ(ids["primary_key"], nlohmann::json({"id"}));
  EXPECT_EQ(ids["types"], nlohmann::json({"INTEGER", "TEXT", "TEXT", "TEXT"}));
  // na"me holds a NULL: UNIQUE, not PRIMARY KEY, and so not referenced.
  EXPECT_EQ(names["columns"], nlohmann::json({"na\"me", "semi;colon"}));
  EXPECT_TRUE(names["primary_key"].is_null());
  EXPECT_EQ(names["unique"], nlohmann::json::array({{"na\"me"}}));
  EXPECT_EQ(names["rows"], 3);
  EXPECT_EQ(j["join"]["lossless"], true);
  EXPECT_EQ(j["join"]["source_rows"], 5);
  EXPECT_EQ(j["join"]["joined_rows"], 5);
  EXPECT_EQ(j["join"]["missing_rows"], 0);

  sqlite3* h = open(db);
  const std::string cols =
      "\"id\", \"na\"\"me\", \"semi;colon\", \"dash--x\", \"\xc5\x91z\"";
  EXPECT_EQ(rows(h, "SELECT " + cols + " FROM \"nasty\" ORDER BY \"id\""), nasty_rows());
  EXPECT_EQ(rows(h, "PRAGMA foreign_key_check"), std::vector<sor>{});
  sqlite3_close(h);

  // The script, run by a fresh database, gives the same view.
  sqlite3* m = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &m), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(m, fajl_szovege(sql).c_str(), nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(m);
  EXPECT_EQ(rows(m, "SELECT " + cols + " FROM \"nasty\" ORDER BY \"id\""), nasty_rows());
  sqlite3_close(m);
}

// Orders whose city gives the country: BCNF splits the country off, the
// orders reference the cities, and the numbers keep their types only where
// every value's text comes back.
const char* const orders_csv =
    "order,city,country,zip,price,amount\n"
    "1,Pecs,HU,07621,1.5,10\n"
    "2,Pecs,HU,07621,1.50,20\n"
    "3,Wien,AT,1010,2.25,1e3\n"
    "4,Graz,AT,8010,-0.5,7\n";

TEST(SplitRun, DesignWithKeysForeignKeysAndTypes) {
  const std::string t = fajlba("orders.csv", orders_csv),
                    db = munkamappa() + "/orders.sqlite";
  const std::string d = fajlba("orders-deps.txt",
                               "order,city,country,zip,price,amount\n\norder->city,zip,"
                               "price,amount\ncity->country\n");
  futas f = split({"--deps", d, "--out", db, t});
  ASSERT_EQ(f.status, 0) << f.err;
  EXPECT_NE(f.out.find("visszaadja a forras 4 kulonbozo sorat: vesztesegmentes"),
            std::string::npos)
      << f.out;
  sqlite3* h = open(db);
  // Every value's text as it came: 07621, 1.50 and 1e3 kept their columns TEXT.
  EXPECT_EQ(rows(h, "SELECT * FROM \"orders\" ORDER BY \"order\""),
            (std::vector<sor>{{"1", "Pecs", "HU", "07621", "1.5", "10"},
                              {"2", "Pecs", "HU", "07621", "1.50", "20"},
                              {"3", "Wien", "AT", "1010", "2.25", "1e3"},
                              {"4", "Graz", "AT", "8010", "-0.5", "7"}}));
  const std::vector<sor> types =
      rows(h, "SELECT name, type FROM pragma_table_info('orders') ORDER BY cid");
  EXPECT_EQ(types, (std::vector<sor>{{"order", "INTEGER"},
                                     {"city", "TEXT"},
                                     {"country", "TEXT"},
                                     {"zip", "TEXT"},
                                     {"price", "TEXT"},
                                     {"amount", "TEXT"}}));
  // The cities are keyed on the city and the orders reference them.
  EXPECT_EQ(rows(h, "SELECT name FROM pragma_table_info('orders_1') WHERE pk > 0"),
            std::vector<sor>{{"order"}});
  EXPECT_EQ(rows(h, "SELECT name FROM pragma_table_info('orders_2') WHERE pk > 0"),
            std::vector<sor>{{"city"}});
  EXPECT_EQ(
      rows(h,
           "SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('orders_1')"),
      (std::vector<sor>{{"orders_2", "city", "city"}}));
  EXPECT_EQ(rows(h, "PRAGMA foreign_key_check"), std::vector<sor>{});
  sqlite3_close(h);
}

// A part with a second key: its table kept in the primary key's b-tree
// (WITHOUT ROWID) and the other key a UNIQUE index built after the rows,
// which refuses a duplicate as the constraint would.
TEST(SplitRun, SecondKeysAreUniqueIndexesOfTablesKeptByTheirKey) {
  const std::string t = fajlba("visits.csv",
                               "visit,guest,day,room\n"
                               "1,ann,mon,10\n"
                               "2,bob,mon,11\n"
                               "3,ann,tue,10\n"),
                    db = munkamappa() + "/visits.sqlite";
  const std::string d = fajlba("visits-deps.txt",
                               "visit,guest,day,room\n\nvisit->guest,day,room\n"
                               "guest,day->visit\n");
  futas f = split({"--deps", d, "--out", db, t});
  ASSERT_EQ(f.status, 0) << f.err;
  sqlite3* h = open(db);
  EXPECT_EQ(rows(h, "SELECT name, wr FROM pragma_table_list WHERE name = 'visits_1'"),
            (std::vector<sor>{{"visits_1", "1"}}));
  EXPECT_EQ(rows(h,
                 "SELECT i.\"unique\", c.name FROM pragma_index_list('visits_1') AS i, "
                 "pragma_index_info(i.name) AS c WHERE i.origin = 'c' ORDER BY c.seqno"),
            (std::vector<sor>{{"1", "guest"}, {"1", "day"}}));
  EXPECT_EQ(rows(h, "SELECT * FROM \"visits\" ORDER BY \"visit\""),
            (std::vector<sor>{{"1", "ann", "mon", "10"},
                              {"2", "bob", "mon", "11"},
                              {"3", "ann", "tue", "10"}}));
  sqlite3_close(h);
  sqlite3* w = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &w), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(w, "INSERT INTO visits_1 VALUES (4, 'ann', 'mon', 12)", nullptr,
                         nullptr, nullptr),
            SQLITE_CONSTRAINT);
  EXPECT_EQ(sqlite3_exec(w, "INSERT INTO visits_1 VALUES (4, 'ann', 'wed', 12)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(w);
}

// A table through a pipe, which is read once: the same report as from its
// file.
TEST(SplitRun, ATableThroughAPipe) {
  const std::string t = fajlba("pipe.csv", orders_csv);
  const futas file = split({t});
  ASSERT_EQ(file.status, 0) << file.err;
  const futas pipe = parancsot_futtat(
      "/bin/sh", {"-c", std::string("cat '") + t + "' | '" + SPLIT_BIN + "' /dev/stdin"});
  ASSERT_EQ(pipe.status, 0) << pipe.err;
  std::string vart = file.out;
  for (size_t at; (at = vart.find("\"pipe")) != std::string::npos;)
    vart.replace(at, 5, "\"stdin");
  EXPECT_EQ(pipe.out, vart);
}

// A student's decomposition: the country does not give the city, so the
// join adds rows, each made of the rows of two source rows.
TEST(SplitRun, ALossyDecompositionShowsItsSpuriousRows) {
  const std::string t = fajlba("lossy.csv", orders_csv);
  const std::string s =
      fajlba("lossy-schemas.txt", "order,country,price,amount\ncountry,city,zip\n");
  futas f = split({"--schemas", s, "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  const nlohmann::json j = nlohmann::json::parse(f.out)["join"];
  EXPECT_EQ(j["lossless"], false);
  EXPECT_EQ(j["source_rows"], 4);
  EXPECT_EQ(j["joined_rows"], 6);
  EXPECT_EQ(j["extra_rows"], 2);
  ASSERT_EQ(j["examples"].size(), 2u);
  // (3, Graz, AT, 8010, ...) comes from row 3's order and row 4's city.
  EXPECT_EQ(j["examples"][0]["row"][0], "3");
  EXPECT_EQ(j["examples"][0]["row"][1], "Graz");
  EXPECT_EQ(j["examples"][0]["from"][0]["source_row"], 3);
  EXPECT_EQ(j["examples"][0]["from"][1]["source_row"], 4);
  f = split({"--schemas", s, t});
  EXPECT_NE(f.out.find(
                "6 sort ad a forras 4 kulonbozo sora helyett (2 tobblet, 0 hianyzo sor)"),
            std::string::npos)
      << f.out;
}

// Names the program could take for its own: a column rowid (SQLite's
// name of a row's number) whose values are not the rows' numbers, columns
// and a table named as its helpers are. The join still adds the right rows,
// and names the source rows by their numbers, not by the column rowid.
const char* const helper_names_csv =
    "rowid,lossless_sor,LOSSLESS_FORRAS,city\n"
    "10,7,AT,Wien\n"
    "20,7,DE,Berlin\n"
    "30,7,AT,Graz\n";

TEST(SplitRun, ColumnsAndTablesNamedAsTheProgramsHelpers) {
  const std::string t = fajlba("lossless_forras.csv", helper_names_csv);
  const std::string s = fajlba(
      "helper-schemas.txt", "rowid,lossless_sor,LOSSLESS_FORRAS\nLOSSLESS_FORRAS,city\n");
  const std::string db = munkamappa() + "/helpers.sqlite";
  futas f = split({"--schemas", s, "--out", db, "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  const nlohmann::json j = nlohmann::json::parse(f.out)["join"];
  EXPECT_EQ(j["source_rows"], 3);
  EXPECT_EQ(j["joined_rows"], 5);
  EXPECT_EQ(j["extra_rows"], 2);
  EXPECT_EQ(j["missing_rows"], 0);
  ASSERT_EQ(j["examples"].size(), 2u);
  // (10, 7, AT, Graz): row 1's rowid and row 3's city.
  EXPECT_EQ(j["examples"][0]["row"], nlohmann::json({"10", "7", "AT", "Graz"}));
  EXPECT_EQ(j["examples"][0]["from"][0]["source_row"], 1);
  EXPECT_EQ(j["examples"][0]["from"][1]["source_row"], 3);
  EXPECT_EQ(j["examples"][1]["row"], nlohmann::json({"30", "7", "AT", "Wien"}));
  EXPECT_EQ(j["examples"][1]["from"][0]["source_row"], 3);
  EXPECT_EQ(j["examples"][1]["from"][1]["source_row"], 1);
  sqlite3* h = open(db);
  EXPECT_EQ(rows(h, "SELECT * FROM \"lossless_forras\" ORDER BY 1, 4"),
            (std::vector<sor>{{"10", "7", "AT", "Graz"},
                              {"10", "7", "AT", "Wien"},
                              {"20", "7", "DE", "Berlin"},
                              {"30", "7", "AT", "Graz"},
                              {"30", "7", "AT", "Wien"}}));
  sqlite3_close(h);
}

// Lossless under the dependencies given, while the data break one of them:
// the report names it and two rows, and the key it makes is not declared.
TEST(SplitRun, ADependencyTheDataBreak) {
  const std::string t = fajlba("approx.csv", "a,b,c\n1,x,p\n2,x,q\n3,y,p\n");
  const std::string d = fajlba("approx-deps.txt", "a,b,c\n\na->b\nb->c\n");
  futas f = split({"--deps", d, "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  const nlohmann::json j = nlohmann::json::parse(f.out);
  ASSERT_EQ(j["broken_dependencies"].size(), 1u);
  EXPECT_EQ(j["broken_dependencies"][0]["left"], nlohmann::json({"b"}));
  EXPECT_EQ(j["broken_dependencies"][0]["right"], "c");
  EXPECT_EQ(j["broken_dependencies"][0]["rows"], nlohmann::json({1, 2}));
  EXPECT_EQ(j["join"]["lossless"], false);
  bool not_held = false;
  for (const auto& table : j["tables"])
    not_held = not_held || !table["keys_not_held"].empty();
  EXPECT_TRUE(not_held);
  f = split({"--deps", d, t});
  EXPECT_NE(f.out.find("a(z) b->c fuggoseg nem all az adatokon: a 1. es a 2. sor"),
            std::string::npos)
      << f.out;
}

TEST(SplitRun, OutputsRefusedOrLeftUnwritten) {
  const std::string t = fajlba("keep.csv", orders_csv), db = fajlba("keep.sqlite", "old");
  futas f = split({"--out", db, t});
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.err.find("mar letezik"), std::string::npos);
  EXPECT_EQ(fajl_szovege(db), "old");
  f = split({"--out", db, "--force", t});
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_NE(fajl_szovege(db), "old");
  // A failed run leaves neither the database nor a temporary file.
  const std::vector<std::string> before = files_in_dir();
  const std::string s = fajlba("bad-schemas.txt", "order,nosuch\ncity\n");
  f = split({"--schemas", s, "--out", munkamappa() + "/never.sqlite", "--sql",
             munkamappa() + "/never.sql", t});
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.err.find("\"nosuch\" oszlop nincs a tablaban"), std::string::npos) << f.err;
  std::vector<std::string> after = files_in_dir();
  after.erase(std::remove(after.begin(), after.end(), "bad-schemas.txt"), after.end());
  EXPECT_EQ(std::set<std::string>(after.begin(), after.end()),
            std::set<std::string>(before.begin(), before.end()));
  f = split({"--design", "5nf", t});
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.err.find("rossz terv"), std::string::npos);
}

}  // namespace

namespace {

// The data folder of vega-datasets, or the reason it is not there.
bool vega(std::string& folder, std::string& why) {
  std::string out;
  const bool there = parancs_kimenete(std::string(VEGA_SCRIPT) + " 2>&1", out);
  (there ? folder : why) = out;
  return there;
}

// The README's example: the species into BCNF, lossless with a foreign key;
// the student's split on a habitat value adds 8,148 rows.
TEST(SplitRun, TheSpeciesOfVegaDatasets) {
#ifdef LOSSLESS_KEY_BITS
  // Every row's hash cut to a few bits makes each grouping quadratic; the
  // small tables and the property test meet the collisions instead.
  GTEST_SKIP() << "the hash is cut to " << LOSSLESS_KEY_BITS << " bits";
#endif
  std::string folder, why;
  if (!vega(folder, why)) GTEST_SKIP() << "no vega-datasets: " << why;
  const std::string species = folder + "/species.csv";
  futas f = split({"--json", species});
  ASSERT_EQ(f.status, 0) << f.err;
  nlohmann::json j = nlohmann::json::parse(f.out);
  EXPECT_EQ(j["join"]["lossless"], true);
  EXPECT_EQ(j["join"]["source_rows"], 12360);
  ASSERT_EQ(j["tables"].size(), 2u);
  EXPECT_EQ(j["tables"][1]["primary_key"],
            nlohmann::json({"gap_species_code", "county_id"}));
  EXPECT_EQ(j["tables"][1]["foreign_keys"][0]["references"], "species_1");
  const std::string s = fajlba(
      "student.txt",
      "item_id,common_name,scientific_name,gap_species_code,habitat_yearround_pct\n"
      "county_id,habitat_yearround_pct\n");
  f = split({"--schemas", s, "--json", species});
  ASSERT_EQ(f.status, 0) << f.err;
  j = nlohmann::json::parse(f.out)["join"];
  EXPECT_EQ(j["joined_rows"], 20508);
  EXPECT_EQ(j["extra_rows"], 8148);
  EXPECT_EQ(j["examples"][0]["from"][0]["source_row"], 2928);
  EXPECT_EQ(j["examples"][0]["from"][1]["source_row"], 12044);
}

}  // namespace
