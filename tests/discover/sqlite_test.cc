// Reading SQLite through its library, from a database the test makes:
// tables and a view, names that need quotes, NULLs and values of every
// type, and the errors.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "discover/sqlite.h"
#include "values.h"

namespace {


class Sqlite : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/lossless-discover-sqlite-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    mappa = dir;
    path = mappa + "/t.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE people (id INTEGER, name TEXT, city TEXT, score REAL, pic BLOB);"
        "INSERT INTO people VALUES (1, 'Anna', 'Pecs', 2.5, x'00ff'),"
        " (2, 'Bela', NULL, NULL, NULL), (3, '', 'Pecs', 10, NULL);"
        "CREATE TABLE \"odd \"\"name\"\"; DROP TABLE people\" (\"a b\" TEXT, \"c,d\" TEXT);"
        "INSERT INTO \"odd \"\"name\"\"; DROP TABLE people\" VALUES ('1', '2');"
        "CREATE VIEW pecs AS SELECT name, city FROM people WHERE city = 'Pecs';"
        "CREATE TABLE empty (x TEXT);";
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << err;
    sqlite3_close(db);
  }
  void TearDown() override {
    const std::string cmd = "rm -rf '" + mappa + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  std::string mappa, path;
};

TEST_F(Sqlite, TableWithNullsAndEveryType) {
  adattabla t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  olvasas o;
  o.ertekekkel = true;
  ASSERT_EQ(sqlite_beolvas(path, "people", o, t, atnevezesek, hiba), 0) << hiba;
  EXPECT_EQ(t.oszlopok, (std::vector<std::string>{"id", "name", "city", "score", "pic"}));
  const std::nullopt_t N = std::nullopt;
  EXPECT_EQ(ertekei(t), (ertekek{{"1", "Anna", "Pecs", "2.5", std::string("\0\xff", 2)},
                                 {"2", "Bela", N, N, N},
                                 {"3", "", "Pecs", "10.0", N}}));
  // NULL equals NULL unless asked otherwise.
  EXPECT_EQ(t.kodok[1 * 5 + 4], t.kodok[2 * 5 + 4]);
  o.null_kulon = true;
  ASSERT_EQ(sqlite_beolvas(path, "people", o, t, atnevezesek, hiba), 0) << hiba;
  EXPECT_NE(t.kodok[1 * 5 + 4], t.kodok[2 * 5 + 4]);
}

TEST_F(Sqlite, NamesReachSqlQuotedOnly) {
  adattabla t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  olvasas o;
  o.ertekekkel = true;
  const std::string odd = "odd \"name\"; DROP TABLE people";
  // The columns' own names cannot stand in an input file as they are.
  EXPECT_EQ(sqlite_beolvas(path, odd, o, t, atnevezesek, hiba), 1);
  EXPECT_EQ(hiba, path + ": " + odd +
                      ": a(z) 2. oszlop neve (\"c,d\") nem hasznalhato: vesszot tartalmaz");
  o.atnevez = true;
  ASSERT_EQ(sqlite_beolvas(path, odd, o, t, atnevezesek, hiba), 0) << hiba;
  EXPECT_EQ(t.oszlopok, (std::vector<std::string>{"a b", "c_d"}));
  EXPECT_EQ(atnevezesek, (std::vector<std::string>{"2. oszlop: \"c,d\" -> \"c_d\""}));
  EXPECT_EQ(ertekei(t), (ertekek{{"1", "2"}}));
  // The table the name seems to drop is still there.
  EXPECT_EQ(sqlite_beolvas(path, "people", o, t, atnevezesek, hiba), 0) << hiba;
  EXPECT_EQ(sql_azonosito("a\"b"), "\"a\"\"b\"");
}

TEST_F(Sqlite, ViewAndCaseOfNames) {
  adattabla t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  olvasas o;
  o.ertekekkel = true;
  ASSERT_EQ(sqlite_beolvas(path, "PECS", o, t, atnevezesek, hiba), 0) << hiba;
  EXPECT_EQ(t.oszlopok, (std::vector<std::string>{"name", "city"}));
  EXPECT_EQ(ertekei(t), (ertekek{{"Anna", "Pecs"}, {"", "Pecs"}}));
}

// Read a few rows at a time, the table is the one read whole: no row lost or
// doubled where a step ends, the end seen only once the rows are done, and
// an empty table's fault at the end as before.
TEST_F(Sqlite, ReadInSteps) {
  olvasas o;
  o.ertekekkel = true;
  adattabla whole, t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  ASSERT_EQ(sqlite_beolvas(path, "people", o, whole, atnevezesek, hiba), 0) << hiba;
  for (size_t lepes : {1, 2, 3, 4}) {
    sqlite_olvaso d;
    ASSERT_EQ(sqlite_olvasas_kezd(d, path, "people", o, t, atnevezesek, hiba), 0) << hiba;
    std::vector<size_t> sorok;  // the rows read after each step
    while (!d.kesz) {
      ASSERT_EQ(sqlite_sorokat_olvas(d, t, lepes, hiba), 0) << hiba;
      sorok.push_back(t.sorok);
    }
    ASSERT_EQ(sqlite_olvasas_vege(d, t, hiba), 0) << hiba;
    EXPECT_EQ(ertekei(t), ertekei(whole)) << lepes;
    EXPECT_EQ(t.kodok, whole.kodok) << lepes;
    // Each step reads its rows in full; the end shows in the step after
    // the last row, or in the one that reads it short.
    const size_t teli = 3 / lepes;
    EXPECT_EQ(sorok.size(), teli + 1) << lepes;
    for (size_t i = 0; i < teli; ++i) EXPECT_EQ(sorok[i], (i + 1) * lepes) << lepes;
    EXPECT_EQ(sorok.back(), 3u) << lepes;
  }
  sqlite_olvaso d;
  ASSERT_EQ(sqlite_olvasas_kezd(d, path, "empty", o, t, atnevezesek, hiba), 0) << hiba;
  ASSERT_EQ(sqlite_sorokat_olvas(d, t, 10, hiba), 0) << hiba;
  EXPECT_TRUE(d.kesz);
  EXPECT_EQ(sqlite_olvasas_vege(d, t, hiba), 1);
  EXPECT_EQ(
      hiba,
      path + ": empty: a tablaban nincs sor (sorok nelkul minden oszlop allando volna)");
}

TEST_F(Sqlite, Errors) {
  const std::string text = mappa + "/text.db";
  std::ofstream(text) << "a,b\n1,2\n" << std::string(200, 'x');
  struct eset {
    std::string path, nev, hiba;
  };
  const std::vector<eset> esetek{
      {path, "nobody", path + ": nincs ilyen tabla vagy nezet: \"nobody\""},
      {path, "people; --", path + ": nincs ilyen tabla vagy nezet: \"people; --\""},
      {path, "empty",
       path + ": empty: a tablaban nincs sor (sorok nelkul minden oszlop allando volna)"},
      {mappa + "/none.db", "people", mappa + "/none.db: nem nyithato meg"},
      {text, "people", text + ": nem SQLite adatbazis"},
  };
  for (const eset& e : esetek) {
    adattabla t;
    std::vector<std::string> atnevezesek;
    std::string hiba;
    EXPECT_EQ(sqlite_beolvas(e.path, e.nev, olvasas{}, t, atnevezesek, hiba), 1);
    EXPECT_EQ(hiba, e.hiba);
  }
  // A missing file is not created.
  EXPECT_NE(access((mappa + "/none.db").c_str(), F_OK), 0);
}

}  // namespace
