// The chase against the reference chase on many seeded random inputs: the
// same tableau after every pass, the same number of passes, the same verdict.
#include <gtest/gtest.h>

#include <map>

#include "chase/chase.h"
#include "chase/state.h"
#include "support/model_text.h"
#include "support/random_input.h"
#include "support/reference.h"

namespace {

// settings: the chase's; several, when given, counts the passes that made
// two joins or more in one column.
void compare(const std::string& text, const beallitas& settings = {},
             int* several = nullptr) {
  if (beolvas_szoveg(text) != 0) return;  // a dependency named an unused attribute
  referencia want = referencia_chase();
  hajsza chase;
  ASSERT_EQ(elokeszit(chase, settings), 0);
  allapot& s = *chase;
  tablazat start;
  std::vector<osszevonas> merges;
  while (!vege(s)) {
    masol(start);
    merges.clear();
    menet(s, &merges);
    std::map<int32_t, int> per_column;
    for (const osszevonas& m : merges) {
      if (++per_column[m.oszlop] == 2 && several) ++*several;
    }
    // A pass changes the tableau exactly when it is not the last.
    ASSERT_EQ(ellenoriz(s), "") << "pass " << menetek(s) << "\n" << text;
    ASSERT_EQ(hasonlit(start), !valtozott(s)) << text;
    ASSERT_LE(menetek(s), want.passes) << text;
    ASSERT_EQ(modell_tabla(), want.after[size_t(menetek(s) - 1)])
        << "pass " << menetek(s) << "\n"
        << text;
  }
  EXPECT_EQ(menetek(s), want.passes) << text;
  EXPECT_EQ(ak(), want.lossless) << text;

  ASSERT_EQ(beolvas_szoveg(text), 0);
  EXPECT_EQ(feldolgoz(), want.lossless) << text;
}

TEST(Property, SmallInputs) {
  for (uint32_t seed = 1; seed <= 3000; ++seed) compare(random_input(seed, 6, 5, 5, 8));
}

// Many rows over few attributes: a pass often merges several classes of one
// column, and classes grow through several dependencies in turn.
TEST(Property, ManyRowsFewColumns) {
  int several = 0;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    compare(random_input(seed, 24, 5, 2, 12), {}, &several);
  }
  EXPECT_GT(several, 100);
}

// Enough rows that later applications look only at the rows that changed.
TEST(Property, ManyRowsFewChanges) {
  for (uint32_t seed = 1; seed <= 200; ++seed) compare(random_input(seed, 80, 12, 3, 40));
}

// More moves than a column's log keeps.
TEST(Property, ShortLogs) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    beallitas short_log;
    short_log.naplo_korlat = 2 + seed % 5;
    compare(random_input(seed, 60, 8, 3, 30), short_log);
  }
}

// Every left-hand key colliding in the group table: only the rows' classes
// tell groups apart.
TEST(Property, CollidingKeys) {
  beallitas colliding;
  colliding.utkozo_kulcsok = true;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    compare(random_input(seed, 30, 6, 3, 15), colliding);
  }
}

// Left sides of many columns over enough rows that their classes do not fit
// in one exact key: groups are told apart by hashing and comparing.
TEST(Property, WideLeftSides) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    compare(random_input(seed, 70, 14, 10, 25, 14));
  }
}

TEST(Property, LongerChains) {
  for (uint32_t seed = 1; seed <= 300; ++seed) compare(random_input(seed, 12, 10, 4, 30));
}

// The cells a tableau of more than 65,536 rows keeps, on small tableaux:
// with long logs, short ones and colliding keys.
TEST(Property, WideCells) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    beallitas wide;
    wide.szeles_sejtek = true;
    wide.naplo_korlat = seed % 3 == 0 ? 2 + seed % 5 : 0;
    wide.utkozo_kulcsok = seed % 7 == 0;
    compare(random_input(seed, 6 + seed % 60, 4 + seed % 10, 2 + seed % 4, 8 + seed % 30),
            wide);
  }
}

// Every row looked at, as when the chase keeps no rows that other rows stand
// for.
TEST(Property, NoRowsStoodFor) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    beallitas all_rows;
    all_rows.lefedes_nelkul = true;
    all_rows.naplo_korlat = seed % 3 == 0 ? 2 + seed % 5 : 0;
    compare(random_input(seed, 6 + seed % 60, 4 + seed % 10, 2 + seed % 4, 8 + seed % 30),
            all_rows);
  }
}

// Rows K plus the attributes A0, A1, ... of the bits of their number: distinct
// rows, and row numbers up to the last that narrow cells can hold.
std::string numbered_rows(int32_t rows) {
  std::string text = "Z\n";  // no row has every attribute
  for (int32_t r = 0; r < rows - 1; ++r) {
    text += "K";
    for (int bit = 0; bit < 17; ++bit) {
      if (r >> bit & 1) text += ",A" + std::to_string(bit);
    }
    text += "\n";
  }
  return text +
         "\nA9,A10->A15\nA6->A9\nA3,A4,A5->A6\nA2->A3\nA0,A1->A2\nA7,A8->A0\nK->A7\n";
}

// The tableau after every pass, and whether the cells were narrow.
std::vector<std::vector<int32_t>> passes(const std::string& text, bool wide,
                                         bool& narrow) {
  std::vector<std::vector<int32_t>> after;
  if (beolvas_szoveg(text) != 0) return after;
  beallitas settings;
  settings.szeles_sejtek = wide;
  hajsza s;
  if (elokeszit(s, settings) != 0) return after;
  narrow = s->keskeny;
  while (!vege(*s)) {
    menet(*s, nullptr);
    after.push_back(tabla.jelek);
  }
  return after;
}

// 65,536 rows still fit narrow cells, whose last rows are numbered past
// 32,767; one row more takes wide ones.
TEST(Property, NarrowCellsUpToTheirLastRow) {
  bool narrow = false, wide_narrow = true;
  const std::string text = numbered_rows(65536);
  const auto got = passes(text, false, narrow);
  EXPECT_TRUE(narrow);
  const auto want = passes(text, true, wide_narrow);
  EXPECT_FALSE(wide_narrow);
  ASSERT_GE(want.size(), 3u);
  EXPECT_TRUE(got == want);
  passes(numbered_rows(65537), false, narrow);
  EXPECT_FALSE(narrow);
}

}  // namespace
