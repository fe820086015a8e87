// Runs the built lossless-discover: its text and JSON, the options, the
// errors with nothing written, --out whole or not at all, a SQLite table,
// and lossless-check reading what it writes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "support/file_text.h"
#include "support/run.h"

namespace {

// Runs the built program as a separate process, so the tests see just its exit status and its two
// output streams.
futas discover(const std::vector<std::string>& args) {
  return parancsot_futtat(DISCOVER_BIN, args);
}

// id differs in each row and c is constant. Pecs is twice HU, so city gives country, but AT has
// both Wien and Graz, so country does not give city.
const char* const varosok =
    "id,city,country,c\r\n"
    "1,Pecs,HU,x\r\n"
    "2,Pecs,HU,x\r\n"
    "3,Wien,AT,x\r\n"
    "4,Graz,AT,x\r\n";

TEST(DiscoverRun, TextAndJson) {
  const std::string t = fajlba("t.csv", varosok);
  futas f = discover({t});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.err, "");
  // Only minimal left sides are listed: c is constant, so ->c stands alone and id->c is left out.
  EXPECT_EQ(f.out, "id,city,country,c\n\n->c\nid->city\nid->country\ncity->country\n");
  f = discover({"--json", t});
  EXPECT_EQ(f.status, 0);
  // Compared as one string, which fixes the order of the JSON's keys too. With no limit on the
  // left side, searched_up_to is the number of columns.
  EXPECT_EQ(
      f.out,
      "{\"columns\":[\"id\",\"city\",\"country\",\"c\"],\"rows\":4,\"distinct_rows\":4,"
      "\"dependencies\":[{\"left\":[],\"right\":\"c\"},{\"left\":[\"id\"],\"right\":"
      "\"city\"},{\"left\":[\"id\"],\"right\":\"country\"},{\"left\":[\"city\"],"
      "\"right\":\"country\"}],\"keys\":[[\"id\"]],\"complete\":true,"
      "\"searched_up_to\":4}\n");
}

TEST(DiscoverRun, Options) {
  // a is 1 to 4, b is x, x, y, y, and c is null in the first three rows.
  const std::string t = fajlba("semi.csv", "a;b;c\n1;x;\n2;x;\n3;y;\n4;y;1\n");
  struct eset {
    std::vector<std::string> args;
    std::string out;
  };
  // With --error 0.25 one of the four rows may be deleted. ->c needs row 4 gone, and c->b loses
  // the single y among its three nulls. b->a would need two deletions, one for x and one for y, so
  // only b,c->a passes: x with null loses one row and the other groups have one row each.
  const std::vector<eset> esetek{
      {{"--delimiter", ";", t}, "a,b,c\n\na->b\na->c\n"},
      // Three nulls, now all different: c is a key.
      {{"--delimiter", ";", "--null-distinct", t}, "a,b,c\n\na->b\na->c\nc->a\nc->b\n"},
      // One row in four may go: c is as good as constant, and the x of b
      // with c null has one row of y to lose.
      {{"--delimiter", ";", "--error", "0.25", t}, "a,b,c\n\n->c\na->b\nc->b\nb,c->a\n"},
      // Less than a row: the exact answer.
      {{"--delimiter", ";", "--error", "0.24", t}, "a,b,c\n\na->b\na->c\n"},
      {{"--delimiter", ";", "--max-lhs", "0", t}, "a,b,c\n\n"},
  };
  for (const eset& e : esetek) {
    const futas f = discover(e.args);
    // args[2] is the option under test, or the file in the first case, so it tells the cases
    // apart; a new case needs at least three arguments.
    EXPECT_EQ(f.status, 0) << e.args[2];
    EXPECT_EQ(f.out, e.out) << e.args[2];
  }
  const futas f = discover({"--delimiter", ";", "--error", "0.25", "--json", t});
  const nlohmann::json j = nlohmann::json::parse(f.out);
  // The error is the share of rows to delete: one of four for ->c, which comes first, and none for
  // a->b.
  EXPECT_EQ(j["dependencies"][0]["error"], 0.25);
  EXPECT_EQ(j["dependencies"][1]["error"], 0.0);
  const futas g = discover({"--delimiter", ";", "--max-lhs", "1", "--json", t});
  EXPECT_EQ(nlohmann::json::parse(g.out)["searched_up_to"], 1);
}

TEST(DiscoverRun, ErrorsWriteNothing) {
  const std::string ragged = fajlba("ragged.csv", "a,b\n1,2\n3\n");
  const std::string names = fajlba("names.csv", "a,a\n1,2\n");
  const std::string none = munkamappa() + "/none.csv";
  struct eset {
    std::vector<std::string> args;
    std::string err;
  };
  // The wrong options are paired with the ragged file on purpose: the message must be about the
  // option, so options have to be judged before the file is read.
  const std::vector<eset> esetek{
      {{ragged},
       "lossless-discover: " + ragged + ":3: 1 mezo a fejlec 2 oszlopa helyett\n"},
      {{none}, "lossless-discover: " + none + ": nem nyithato meg\n"},
      {{names},
       "lossless-discover: " + names +
           ":1: a(z) 2. oszlop neve (\"a\") nem hasznalhato: egy korabbi oszlop neve "
           "is\n"},
      {{"--error", "1", ragged},
       "lossless-discover: rossz hibaarany: 1 (0 <= E < 1, pl. 0.05)\n"},
      {{"--delimiter", "ab", ragged},
       "lossless-discover: rossz elvalaszto: ab (pl. , ; tab)\n"},
      {{}, "lossless-discover: egy CSV fajl nevet varom (--help)\n"},
      {{"--frobnicate", ragged},
       "lossless-discover: ismeretlen vagy hianyos kapcsolo: --frobnicate\n"},
  };
  for (const eset& e : esetek) {
    const futas f = discover(e.args);
    EXPECT_EQ(f.status, 1);
    // Output must start only after the whole input has been read and accepted.
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.err, e.err);
  }
}

// The renames are told on the error stream, so standard output holds the result alone and the
// status stays 0. With a single row each column is constant, hence the three empty left sides.
TEST(DiscoverRun, RenameSaysWhich) {
  const std::string t = fajlba("rename.csv", "a,a,\"x->y\"\n1,2,3\n");
  const futas f = discover({"--rename", t});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.err,
            "lossless-discover: atnevezve: 2. oszlop: \"a\" -> \"a_2\"\n"
            "lossless-discover: atnevezve: 3. oszlop: \"x->y\" -> \"x_>y\"\n");
  EXPECT_EQ(f.out, "a,a_2,x_>y\n\n->a\n->a_2\n->x_>y\n");
}

TEST(DiscoverRun, OutWholeOrNotAtAll) {
  const std::string t = fajlba("out.csv", varosok);
  const std::string out = munkamappa() + "/found.txt";
  futas f = discover({"--out", out, t});
  EXPECT_EQ(f.status, 0);
  EXPECT_EQ(f.out, "");
  // The file gets the same text that goes to standard output without --out.
  EXPECT_EQ(fajl_szovege(out),
            "id,city,country,c\n\n->c\nid->city\nid->country\ncity->country\n");
  // A failed run leaves the earlier file as it was.
  f = discover({"--out", out, munkamappa() + "/none.csv"});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(fajl_szovege(out),
            "id,city,country,c\n\n->c\nid->city\nid->country\ncity->country\n");
  // The table is good here and the folder is missing, so the failure can come only from creating
  // the output.
  const std::string nowhere = munkamappa() + "/no/such/dir/x.txt";
  f = discover({"--out", nowhere, t});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(f.err, "lossless-discover: " + nowhere + ": nem hozhato letre\n");
}

// The table's name has a space and is passed as a plain argument, so the program has to quote it
// in its SQL.
TEST(DiscoverRun, SqliteTable) {
  const std::string db = munkamappa() + "/t.db";
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  // The drop lets the test run again in a folder where an earlier run left its database.
  ASSERT_EQ(
      sqlite3_exec(h,
                   "DROP TABLE IF EXISTS \"my table\";"
                   "CREATE TABLE \"my table\" (k INTEGER, v TEXT);"
                   "INSERT INTO \"my table\" VALUES (1, NULL), (2, NULL), (3, 'a');",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Closed before the program opens the same file from its own process.
  sqlite3_close(h);
  futas f = discover({"--sqlite", db, "my table"});
  EXPECT_EQ(f.status, 0);
  // The two nulls in v count as equal, so v does not give k and only k->v is found.
  EXPECT_EQ(f.out, "k,v\n\nk->v\n");
  f = discover({"--sqlite", db, "missing"});
  EXPECT_EQ(f.status, 1);
  EXPECT_EQ(f.err,
            "lossless-discover: " + db + ": nincs ilyen tabla vagy nezet: \"missing\"\n");
}

// lossless-check reads "->c" as an empty left side, and its keys are the
// table's minimal unique column sets when no two rows are equal.
TEST(DiscoverRun, CheckJudgesTheOutput) {
  const std::string t = fajlba("check.csv", varosok);
  const std::string out = munkamappa() + "/check.txt";
  ASSERT_EQ(discover({"--out", out, t}).status, 0);
  const futas c = parancsot_futtat(CHECK_BIN, {"--json", out});
  EXPECT_EQ(c.status, 0) << c.err;
  const nlohmann::json j = nlohmann::json::parse(c.out)[0];
  // This depends on "->c" being read rightly: if c were not given by the empty left side, id alone
  // would not reach it and the key would have to contain c as well.
  EXPECT_EQ(j["keys"], nlohmann::json::parse("[[\"id\"]]"));
  const nlohmann::json d = nlohmann::json::parse(discover({"--json", t}).out);
  // Both programs must name the same keys, one from the rows and the other from the dependencies
  // alone.
  EXPECT_EQ(d["keys"], j["keys"]);
}

}  // namespace
