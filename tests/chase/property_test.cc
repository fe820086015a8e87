// The chase against the reference chase on many seeded random inputs: the
// same tableau after every pass, the same number of passes, the same verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "chase/chase.h"
#include "chase/state.h"
#include "chase/verdict.h"
#include "chase/verdict_state.h"
#include "support/model_text.h"
#include "support/random_input.h"
#include "support/reference.h"

namespace {

// What the look-ups of the chases compared since the last reset met on
// their rarer paths.
csoportszamlalo met;

void add(csoportszamlalo& to, const csoportszamlalo& c) {
  to.onmaga += c.onmaga;
  to.fedett += c.fedett;
  to.idegen += c.idegen;
  to.ujraepites += c.ujraepites;
  to.elhagyott += c.elhagyott;
}

// The order-free verdict of text against the passes' (want), under
// settings, with its cells kept where they usually are, all in the sparse
// places, or moved to the dense ones once a few are there; its state
// checked at the end.
void compare_verdict(const std::string& text, const beallitas& settings, bool want) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text), 0);
  m.tabla = tablazat{};  // the route reads no tableau
  for (int density : {64, 0, 2}) {
    beallitas b = settings;
    b.suruseg = density;
    iteles d;
    kezd(d, m, b);
    futtat(d);
    ASSERT_EQ(iteles_hibaja(d, m), "") << "density " << density << "\n" << text;
    EXPECT_EQ(d.teljes >= 0 && d.oszlopszam > 0, want) << "density " << density << "\n"
                                                       << text;
  }
  bool lossless = !want;
  std::string hiba;
  ASSERT_EQ(eldont(m, lossless, hiba, settings), 0);
  EXPECT_EQ(lossless, want) << text;
}

// settings: the chase's; several, when given, counts the passes that made
// two joins or more in one column.
void compare(const std::string& text, const beallitas& settings = {},
             int* several = nullptr) {
  modell m;
  if (beolvas_szoveg(m, text) != 0) return;  // a dependency named an unused attribute
  referencia want = referencia_chase(m);
  hajsza chase;
  std::string hiba;
  ASSERT_EQ(elokeszit(chase, m, hiba, settings), 0);
  allapot& s = *chase;
  tablazat start;
  std::vector<osszevonas> merges;
  while (!vege(s)) {
    masol(m.tabla, start);
    merges.clear();
    menet(s, &merges);
    std::map<int32_t, int> per_column;
    for (const osszevonas& m : merges) {
      if (++per_column[m.oszlop] == 2 && several) ++*several;
    }
    // A pass changes the tableau exactly when it is not the last.
    ASSERT_EQ(ellenoriz(s), "") << "pass " << menetek(s) << "\n" << text;
    ASSERT_EQ(hasonlit(m.tabla, start), !valtozott(s)) << text;
    ASSERT_LE(menetek(s), want.passes) << text;
    ASSERT_EQ(modell_tabla(m), want.after[size_t(menetek(s) - 1)])
        << "pass " << menetek(s) << "\n"
        << text;
  }
  EXPECT_EQ(menetek(s), want.passes) << text;
  EXPECT_EQ(ak(m.tabla), want.lossless) << text;
  add(met, s.csoportok.szamlalo);

  modell again;
  ASSERT_EQ(beolvas_szoveg(again, text), 0);
  EXPECT_EQ(feldolgoz(again, hiba), want.lossless) << text;
  compare_verdict(text, settings, want.lossless);
}

// Inputs of every size the settings below are tried on.
std::string varied_input(uint32_t seed) {
  return random_input(seed, 6 + seed % 60, 4 + seed % 10, 2 + seed % 4, 8 + seed % 30);
}

TEST(Property, SmallInputs) {
  for (uint32_t seed = 1; seed <= 3000; ++seed) compare(random_input(seed, 6, 5, 5, 8));
}

// Dependencies with an empty left side ("->A"), which join a whole column at
// once, among the others.
TEST(Property, EmptyLeftSides) {
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    beallitas settings;
    settings.kulcs_bitek = int(seed % 3);
    compare(empty_left_sides(random_input(seed, 12, 6, 3, 10), seed), settings);
  }
}

// The same inputs with each left side written twice over, its names
// repeated: the passes take each column once and chase as before.
std::string repeated_left_sides(const std::string& text) {
  std::string out;
  size_t at = 0;
  bool dependencies = false;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    const size_t arrow = line.find("->");
    if (line.empty()) dependencies = true;
    if (dependencies && arrow != std::string::npos && arrow > 0) {
      const std::string left = line.substr(0, arrow);
      out += left + "," + left + line.substr(arrow) + "\n";
    } else {
      out += line + "\n";
    }
    at = end + 1;
  }
  return out;
}

TEST(Property, RepeatedLeftSides) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    beallitas settings;
    settings.kulcs_bitek = seed % 3 == 0 ? 1 : -1;
    compare(
        repeated_left_sides(seed % 2 == 0 ? varied_input(seed)
                                          : chain_input(seed, 10 + seed % 30, 5, 20, 3)),
        settings);
  }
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
    short_log.naplo_korlat = 1 + seed % 6;  // from a log of one move
    compare(random_input(seed, 60, 8, 3, 30), short_log);
  }
}

// Keys cut to a few bits, or to one value, so that look-ups meet equal
// prints all the time: of rows that do not agree, of the row looked up
// itself (recorded before it moved) and of covered rows; and tables grow
// and are rebuilt under them. Only the rows' classes tell groups apart, in
// both slot layouts.
TEST(Property, CollidingKeys) {
  met = {};
  for (uint32_t seed = 1; seed <= 700; ++seed) {
    SCOPED_TRACE(seed);
    beallitas colliding;
    colliding.kulcs_bitek = int(seed % 4);
    colliding.sejtbajt = seed % 3 == 0 ? 2 : 0;
    colliding.naplo_korlat = seed % 5 == 0 ? 2 + seed % 5 : 0;
    compare(seed % 2 == 0
                ? random_input(seed, 30 + seed % 40, 6, 3, 15 + seed % 20)
                : chain_input(seed, 10 + seed % 30, 3 + seed % 5, 10 + seed % 30, 3),
            colliding);
  }
  EXPECT_GT(met.onmaga, 1000u);
  EXPECT_GT(met.fedett, 1000u);
  EXPECT_GT(met.idegen, 1000u);
  EXPECT_GT(met.ujraepites, 1000u);
}

// A budget so small that tables are given up while the chase goes on, and
// some dependencies find no room at all and look at every row.
TEST(Property, SmallBudget) {
  met = {};
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    beallitas small;
    small.csoport_keret = 64 + seed % 40 * 32;
    small.kulcs_bitek = seed % 2 == 0 ? int(seed % 3) : -1;
    compare(
        seed % 3 == 0 ? varied_input(seed) : chain_input(seed, 10 + seed % 30, 5, 20, 3),
        small);
  }
  EXPECT_GT(met.elhagyott, 100u);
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

// The cells a tableau of more than 256 or 65,536 rows keeps, on small
// tableaux: with long logs, short ones and colliding keys.
TEST(Property, WideCells) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    beallitas wide;
    wide.sejtbajt = seed % 2 == 0 ? 4 : 2;
    wide.naplo_korlat = seed % 3 == 0 ? 2 + seed % 5 : 0;
    wide.kulcs_bitek = seed % 7 == 0 ? 1 : -1;
    compare(varied_input(seed), wide);
  }
}

// Every row looked at, as when the budget has room for no table and no
// rows stood for by others.
TEST(Property, NoRowsStoodFor) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    beallitas all_rows;
    all_rows.csoport_keret = 1;
    all_rows.naplo_korlat = seed % 3 == 0 ? 2 + seed % 5 : 0;
    compare(varied_input(seed), all_rows);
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
  // Dependencies over the attributes that the rows have, backwards along a
  // chain, so that the chase takes several passes.
  if (rows <= 257) return text + "\nA5,A6->A7\nA3->A5\nA1,A2->A3\nA4->A1\nK->A4\n";
  return text +
         "\nA9,A10->A15\nA6->A9\nA3,A4,A5->A6\nA2->A3\nA0,A1->A2\nA7,A8->A0\nK->A7\n";
}

// The tableau after every pass, with ids of at least bytes bytes, and the
// bytes they took.
std::vector<std::vector<int32_t>> passes(const std::string& text, int bytes, int& took) {
  std::vector<std::vector<int32_t>> after;
  modell m;
  if (beolvas_szoveg(m, text) != 0) return after;
  beallitas settings;
  settings.sejtbajt = bytes;
  hajsza s;
  std::string hiba;
  if (elokeszit(s, m, hiba, settings) != 0) return after;
  took = s->sejtbajt;
  while (!vege(*s)) {
    menet(*s, nullptr);
    after.push_back(m.tabla.jelek);
  }
  return after;
}

// 256 rows still fit one-byte ids and 65,536 rows two-byte ones, whose last
// rows are numbered past what a signed id of their size holds; one row more
// takes the next size. The narrow cells chase as the widest do.
TEST(Property, NarrowCellsUpToTheirLastRow) {
  const struct {
    int32_t rows;
    int bytes;
  } cases[] = {{256, 1}, {257, 2}, {65536, 2}, {65537, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const std::string text = numbered_rows(c.rows);
    int took = 0, wide_took = 0;
    const auto got = passes(text, 0, took);
    EXPECT_EQ(took, c.bytes);
    if (took == 4) continue;
    const auto want = passes(text, 4, wide_took);
    EXPECT_EQ(wide_took, 4);
    ASSERT_GE(want.size(), 3u);
    EXPECT_TRUE(got == want);
  }
}

}  // namespace
