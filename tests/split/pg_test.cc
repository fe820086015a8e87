// lossless-split against a PostgreSQL server of the tests' own (pg_server,
// a CTest fixture): the same design in both engines, the script loaded by
// both, keys holding a NULL, a table read from the server, a schema refused
// or left unwritten, and connection strings never shown.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "split/rows.h"
#include "support/file_text.h"
#include "support/run.h"

namespace {

futas split(const std::vector<std::string>& args) {
  return parancsot_futtat(SPLIT_BIN, args);
}

// The fixture's connection string, or empty with the reason to skip.
std::string conninfo(std::string& skip) {
  skip = fajl_szovege(std::string(PG_DIR) + "/skip");
  std::string c = fajl_szovege(std::string(PG_DIR) + "/conninfo");
  if (!c.empty() && c.back() == '\n') c.pop_back();
  if (c.empty() && skip.empty())
    skip = "no server was started (the fixture SplitPostgres.Start)";
  return skip.empty() ? c : "";
}

#define NEED_SERVER(c)                   \
  std::string skip_;                     \
  const std::string c = conninfo(skip_); \
  if (c.empty()) GTEST_SKIP() << skip_

std::vector<sor> pg_rows(const std::string& ci, const std::string& sql) {
  PGconn* c = PQconnectdb(ci.c_str());
  EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
  PGresult* r = PQexec(c, sql.c_str());
  EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK ||
              PQresultStatus(r) == PGRES_COMMAND_OK)
      << PQerrorMessage(c) << sql;
  std::vector<sor> out;
  for (int i = 0; i < PQntuples(r); ++i) {
    sor s;
    for (int j = 0; j < PQnfields(r); ++j)
      s.push_back(PQgetisnull(r, i, j)
                      ? "<NULL>"
                      : std::string(PQgetvalue(r, i, j), size_t(PQgetlength(r, i, j))));
    out.push_back(s);
  }
  PQclear(r);
  PQfinish(c);
  return out;
}

std::vector<sor> lite_rows(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<sor> out = sqlite_sorai(db, sql);
  sqlite3_close(db);
  return out;
}

const char* const nasty_csv =
    "id,\"na\"\"me\",semi;colon,dash--x,\xc5\x91z,price\n"
    "1,it's,a;b,--c,\xc3\xa1rv\xc3\xadz,1.5\n"
    "2,it's,a;b,\"line\nbreak\",\"\",2.25\n"
    "3,\"x\"\"y\",,'; DROP TABLE t;--,,-0.5\n"
    "4,\"x\"\"y\",,\"\",z,\n"
    "5,,q,e,,1.5\n";
const char* const nasty_deps =
    "id,na\"me,semi;colon,dash--x,\xc5\x91z,price\n\nid->na\"me,dash--x,\xc5\x91z,price\n"
    "na\"me->semi;colon\n";
const char* const columns =
    "\"id\", \"na\"\"me\", \"semi;colon\", \"dash--x\", \"\xc5\x91z\", \"price\"";

// Columns and a table named as the program's helpers in PostgreSQL (its
// temporary table and its column of row numbers; pg_temp comes first in
// the search path): the same join, the same examples as SQLite's.
TEST(SplitPostgres, ColumnsAndTablesNamedAsTheProgramsHelpers) {
  NEED_SERVER(ci);
  const std::string t = fajlba("lossless_forras.csv",
                               "rowid,lossless_sor,LOSSLESS_FORRAS,city\n"
                               "10,7,AT,Wien\n20,7,DE,Berlin\n30,7,AT,Graz\n");
  const std::string s = fajlba(
      "helper-schemas.txt", "rowid,lossless_sor,LOSSLESS_FORRAS\nLOSSLESS_FORRAS,city\n");
  futas f = split({"--schemas", s, "--to-postgres", ci, "helpers", "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  const nlohmann::json j = nlohmann::json::parse(f.out)["join"];
  EXPECT_EQ(j["source_rows"], 3);
  EXPECT_EQ(j["joined_rows"], 5);
  EXPECT_EQ(j["extra_rows"], 2);
  EXPECT_EQ(j["missing_rows"], 0);
  ASSERT_EQ(j["examples"].size(), 2u);
  EXPECT_EQ(j["examples"][0]["row"], nlohmann::json({"10", "7", "AT", "Graz"}));
  EXPECT_EQ(j["examples"][0]["from"][0]["source_row"], 1);
  EXPECT_EQ(j["examples"][0]["from"][1]["source_row"], 3);
  EXPECT_EQ(j["examples"][1]["from"][0]["source_row"], 3);
  EXPECT_EQ(j["examples"][1]["from"][1]["source_row"], 1);
  f = split({"--schemas", s, "--to-postgres", ci, "helpers", "--force", "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(nlohmann::json::parse(f.out)["join"], j);
  EXPECT_EQ(pg_rows(ci, "SELECT COUNT(*) FROM helpers.lossless_forras"),
            std::vector<sor>{{"5"}});
  // Both engines at once: their checks must agree, or the run fails.
  f = split({"--schemas", s, "--out", munkamappa() + "/helpers-both.sqlite",
             "--to-postgres", ci, "helpers_both", "--json", t});
  ASSERT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(nlohmann::json::parse(f.out)["join"], j);
}

TEST(SplitPostgres, TheSameDesignInBothEnginesAndTheScriptInEach) {
  NEED_SERVER(ci);
  const std::string t = fajlba("nasty.csv", nasty_csv),
                    d = fajlba("nasty-deps.txt", nasty_deps);
  const std::string db = munkamappa() + "/both.sqlite", sql = munkamappa() + "/both.sql";
  futas lite = split({"--deps", d, "--out", db, "--sql", sql, "--json", t});
  ASSERT_EQ(lite.status, 0) << lite.err;
  futas pg = split({"--deps", d, "--to-postgres", ci, "twice", "--json", t});
  ASSERT_EQ(pg.status, 0) << pg.err;
  // The same tables, keys, row counts and join check from either engine.
  EXPECT_EQ(nlohmann::json::parse(lite.out), nlohmann::json::parse(pg.out));
  const nlohmann::json j = nlohmann::json::parse(pg.out);
  EXPECT_EQ(j["join"]["lossless"], true);
  for (const auto& table : j["tables"]) {
    const std::string name = table["name"];
    EXPECT_EQ(pg_rows(ci, "SELECT count(*) FROM twice.\"" + name + "\"")[0][0],
              std::to_string(int(table["rows"])));
  }
  const std::vector<sor> view =
      lite_rows(db, std::string("SELECT ") + columns + " FROM \"nasty\" ORDER BY 1");
  ASSERT_EQ(view.size(), 5u);
  EXPECT_EQ(
      pg_rows(ci, std::string("SELECT ") + columns + " FROM twice.\"nasty\" ORDER BY 1"),
      view);
  // The script, unchanged, in a schema of its own.
  EXPECT_EQ(
      pg_rows(ci, "CREATE SCHEMA script; SET search_path TO script; " + fajl_szovege(sql))
          .size(),
      0u);
  EXPECT_EQ(
      pg_rows(ci, std::string("SELECT ") + columns + " FROM script.\"nasty\" ORDER BY 1"),
      view);
  // na"me holds a NULL: UNIQUE NULLS NOT DISTINCT, no primary key.
  const std::vector<sor> defs = pg_rows(
      ci,
      "SELECT pg_get_constraintdef(c.oid) FROM pg_constraint c JOIN pg_namespace n ON "
      "n.oid = c.connamespace WHERE n.nspname = 'twice' AND c.contype = 'u'");
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(defs[0][0], "UNIQUE NULLS NOT DISTINCT (\"na\"\"me\")");
}

TEST(SplitPostgres, ASourceTableOnTheServerAndALossySplitOfIt) {
  NEED_SERVER(ci);
  pg_rows(ci,
          "CREATE TABLE lossy_src (\"order\" int, city text, country text);"
          "INSERT INTO lossy_src VALUES (1, 'Pecs', 'HU'), (2, 'Wien', 'AT'), (3, "
          "'Graz', 'AT'),"
          " (4, NULL, NULL)");
  const std::string s = fajlba("schemas.txt", "order,country\ncountry,city\n");
  futas f = split({"--postgres", ci, "lossy_src", "--schemas", s, "--to-postgres", ci,
                   "lossy", "--json"});
  ASSERT_EQ(f.status, 0) << f.err;
  const nlohmann::json j = nlohmann::json::parse(f.out)["join"];
  EXPECT_EQ(j["source_rows"], 4);
  EXPECT_EQ(j["joined_rows"], 6);
  EXPECT_EQ(j["extra_rows"], 2);
  // The NULL country joins its own row only: IS NOT DISTINCT FROM.
  EXPECT_EQ(j["missing_rows"], 0);
  EXPECT_EQ(j["examples"][0]["row"], nlohmann::json({"2", "Graz", "AT"}));
  EXPECT_EQ(j["examples"][0]["from"][0]["source_row"], 2);
  EXPECT_EQ(j["examples"][0]["from"][1]["source_row"], 3);
  // SQLite says the same of the same table.
  futas lite = split({"--postgres", ci, "lossy_src", "--schemas", s, "--json"});
  EXPECT_EQ(nlohmann::json::parse(lite.out)["join"], j);
}

// The rows read so far on a terminal while a table is read from the server,
// of the planner's estimate: a table of 3000 rows, analyzed, read by a role
// whose row policy sleeps a millisecond a row, so that reading outlasts the
// first second however fast the machine and never reaches a step of 65536
// rows. The run is stopped once its step shows.
TEST(SplitPostgres, TheRowsReadSoFarOfTheEstimateOnATerminal) {
  NEED_SERVER(ci);
  pg_rows(ci,
          "SET client_min_messages = warning;"
          "DROP TABLE IF EXISTS slow_src; DROP FUNCTION IF EXISTS slow_row();"
          "DROP ROLE IF EXISTS slow_reader;"
          "CREATE TABLE slow_src AS SELECT x AS a, x % 10 AS b "
          "FROM generate_series(1, 3000) x;"
          "ANALYZE slow_src;"
          "CREATE FUNCTION slow_row() RETURNS boolean LANGUAGE plpgsql VOLATILE AS "
          "'BEGIN PERFORM pg_sleep(0.001); RETURN true; END';"
          "CREATE ROLE slow_reader LOGIN; GRANT SELECT ON slow_src TO slow_reader;"
          "ALTER TABLE slow_src ENABLE ROW LEVEL SECURITY;"
          "CREATE POLICY slow ON slow_src FOR SELECT TO slow_reader USING (slow_row())");
  const std::string want = "lossless-split: postgres: slow_src: olvasas 0/~3000 sor ...";
  const std::string shown = terminalon_futtat(
      SPLIT_BIN, {"--postgres", ci + " user=slow_reader password=sekret456", "slow_src"},
      {"LC_ALL=C", "LANG", "LC_MESSAGES", "LANGUAGE"}, want);
  EXPECT_NE(shown.find(want), std::string::npos) << shown;
  EXPECT_EQ(shown.find("sekret456"), std::string::npos) << shown;
}

TEST(SplitPostgres, ASchemaRefusedOrLeftUnwritten) {
  NEED_SERVER(ci);
  const std::string t = fajlba("small.csv", "a,b\n1,x\n2,y\n");
  ASSERT_EQ(split({"--to-postgres", ci, "taken", t}).status, 0);
  futas f = split({"--to-postgres", ci, "taken", t});
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.err.find("\"taken\" sema mar letezik"), std::string::npos) << f.err;
  EXPECT_EQ(split({"--force", "--to-postgres", ci, "taken", t}).status, 0);
  // Bytes that are not UTF-8 fail on the server mid-way: no schema stays.
  const std::string bad = fajlba("bad.csv", "a,b\n1,x\n2,\xff\n");
  f = split({"--to-postgres", ci, "half", bad});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(pg_rows(ci, "SELECT 1 FROM pg_namespace WHERE nspname = 'half'").size(), 0u);
}

TEST(SplitPostgres, AConnectionStringIsNeverShown) {
  NEED_SERVER(ci);
  const std::string t = fajlba("small.csv", "a,b\n1,x\n2,y\n");
  futas f = split({"--to-postgres", ci + " dbname=nosuchdb password=sekret123", "s", t});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(f.err.find("sekret123"), std::string::npos) << f.err;
  EXPECT_NE(f.err.find("adatbazis nosuchdb"), std::string::npos) << f.err;
  f = split({"--postgres", "password=sekret123 nonsense", "t"});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(f.err.find("sekret123"), std::string::npos) << f.err;
  EXPECT_NE(f.err.find("hibas kapcsolodasi leiras"), std::string::npos) << f.err;
}

}  // namespace
