// The search against the definitions, on random small tables with few
// distinct values (so that many dependencies hold), computed by brute force
// over every left side: exact, with a tolerance (g3 counted by its
// definition), with nulls equal or distinct, keys, --max-lhs and the work
// limit; each under the test settings that make the grouping hash collide
// and leave sampling out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "discover/search.h"
#include "discover/table.h"
#include "brute.h"

namespace {

using tabla = ertektabla;
using eredmeny = definicio_szerint;

std::string szoveg(const std::vector<lelet>& l) {
  std::string out;
  for (const lelet& x : l) {
    for (int c : oszlopai(x.bal)) out += char('A' + c);
    out += "->" + std::string(1, char('A' + x.jobb)) + " " + std::to_string(x.torlendo) + "\n";
  }
  return out;
}

std::string szoveg(const std::vector<oszlopkeszlet>& l) {
  std::string out;
  for (const oszlopkeszlet& x : l) {
    for (int c : oszlopai(x)) out += char('A' + c);
    out += "\n";
  }
  return out;
}

// Runs the search on t through the encoding, as the readers do it.
feltaras keres(const tabla& t, int m, const feltaras_kerdes& k, bool null_kulon) {
  adattabla a;
  for (int c = 0; c < m; ++c) a.oszlopok.push_back(std::string(1, char('A' + c)));
  kodolo kod;
  kod.hash_bitek = k.beallitas.hash_bitek;
  olvasas o;
  o.null_kulon = null_kulon;
  kodolo_kezd(kod, a, o);
  std::vector<std::string> ertekek;
  std::string hiba;
  for (const std::vector<int>& sor : t) {
    ertekek.clear();
    std::vector<mezo> mezok;
    for (int v : sor) ertekek.push_back(std::to_string(v));
    for (int c = 0; c < m; ++c) mezok.push_back(mezo{ertekek[c], sor[c] < 0});
    EXPECT_EQ(kodol(kod, a, mezok, hiba), 0);
  }
  kodolas_vege(kod, a);
  feltaras f;
  feltaras_kezd(f, std::move(a.kodok), a.sorok, a.ertekszam, k);
  while (!f.kesz) {
    lep(f);
    EXPECT_EQ(fa_hibaja(f.fa), "");
  }
  return f;
}

tabla veletlen_tabla(std::mt19937& g, int m) {
  const int n = std::uniform_int_distribution<int>(0, 40)(g);
  std::vector<int> ertekek(static_cast<size_t>(m));
  for (int& v : ertekek) v = std::uniform_int_distribution<int>(1, 4)(g);
  const int null_esely = std::uniform_int_distribution<int>(0, 2)(g) * 10;
  tabla t(static_cast<size_t>(n), std::vector<int>(static_cast<size_t>(m)));
  for (auto& sor : t) {
    for (int c = 0; c < m; ++c) {
      sor[c] = std::uniform_int_distribution<int>(0, 99)(g) < null_esely
                   ? -1
                   : std::uniform_int_distribution<int>(0, ertekek[c] - 1)(g);
    }
  }
  // At times a column that follows from two others, or a constant one.
  if (m >= 3 && g() % 2) {
    for (auto& sor : t) sor[2] = (sor[0] * 3 + sor[1]) % 5;
  }
  if (m >= 4 && g() % 3 == 0) {
    for (auto& sor : t) sor[3] = 7;
  }
  return t;
}

std::vector<feltarasi_beallitas> beallitasok() {
  std::vector<feltarasi_beallitas> out;
  for (const bool minta : {true, false}) {
    for (const int bitek : {64, 2}) out.push_back({bitek, minta});
  }
  return out;
}

// The rare paths the tests reached: keys of other groups met while
// grouping, refutations found by validation.
struct szamlalok {
  uint64_t utkozes = 0, cafolat = 0, validalas = 0;
};

void egyezik(const tabla& t, int m, const feltaras_kerdes& k, bool null_kulon,
             szamlalok& sz) {
  const eredmeny elvart = definicio(t, m, k.e, null_kulon, k.max_bal);
  const feltaras f = keres(t, m, k, null_kulon);
  sz.utkozes += f.cs.utkozes;
  sz.cafolat += f.cafolat;
  sz.validalas += f.validalas;
  EXPECT_TRUE(f.teljes);
  EXPECT_EQ(szoveg(f.leletek), szoveg(elvart.leletek));
  EXPECT_EQ(szoveg(f.kulcsok), szoveg(elvart.kulcsok));
}

TEST(Search, ExactAgainstTheDefinition) {
  std::mt19937 g(1);
  szamlalok sz;
  for (int i = 0; i < 400; ++i) {
    const int m = 1 + i % 7;
    const tabla t = veletlen_tabla(g, m);
    const bool null_kulon = i % 3 == 0;
    for (const feltarasi_beallitas& b : beallitasok()) {
      SCOPED_TRACE("table " + std::to_string(i) + " sampling " + std::to_string(b.mintavetel) +
                   " bits " + std::to_string(b.hash_bitek));
      feltaras_kerdes k;
      k.beallitas = b;
      egyezik(t, m, k, null_kulon, sz);
    }
  }
  EXPECT_GT(sz.utkozes, 1000u);
  EXPECT_GT(sz.cafolat, 10000u);
}

TEST(Search, ToleranceAgainstG3) {
  std::mt19937 g(2);
  const std::vector<tures> turesek{{1, 10}, {1, 4}, {29, 100}, {1, 2}, {9, 10}};
  szamlalok sz;
  for (int i = 0; i < 250; ++i) {
    const int m = 1 + i % 7;
    const tabla t = veletlen_tabla(g, m);
    const bool null_kulon = i % 4 == 1;
    for (const feltarasi_beallitas& b : beallitasok()) {
      SCOPED_TRACE("table " + std::to_string(i));
      feltaras_kerdes k;
      k.beallitas = b;
      k.e = turesek[size_t(i) % turesek.size()];
      egyezik(t, m, k, null_kulon, sz);
    }
  }
  EXPECT_GT(sz.utkozes, 1000u);
}

TEST(Search, MaxLhs) {
  std::mt19937 g(3);
  for (int i = 0; i < 150; ++i) {
    const int m = 2 + i % 6;
    const tabla t = veletlen_tabla(g, m);
    feltaras_kerdes k;
    k.max_bal = i % 3;
    if (i % 2) k.e = {1, 5};
    szamlalok sz;
    egyezik(t, m, k, false, sz);
  }
}

// A work limit small enough to stop most searches: what is kept is exactly
// what has a left side up to the size searched in full.
TEST(Search, WorkLimitKeepsWhatWasSearchedInFull) {
  std::mt19937 g(4);
  int megallt = 0;
  for (int i = 0; i < 200; ++i) {
    const int m = 3 + i % 5;
    const tabla t = veletlen_tabla(g, m);
    feltaras_kerdes k;
    k.alap = 50 + i * 10;
    k.cellankent = 0;
    k.beallitas.mintavetel = i % 2 == 0;
    const feltaras f = keres(t, m, k, false);
    if (f.teljes) continue;
    ++megallt;
    EXPECT_GE(f.teljes_szint, 0);
    const eredmeny elvart = definicio(t, m, k.e, false, f.teljes_szint);
    EXPECT_EQ(szoveg(f.leletek), szoveg(elvart.leletek));
    EXPECT_EQ(szoveg(f.kulcsok), szoveg(elvart.kulcsok));
  }
  EXPECT_GT(megallt, 50);
}

TEST(Search, EmptyAndOneRowTables) {
  for (const size_t n : {0, 1}) {
    const tabla t(n, std::vector<int>{1, 2, 3});
    feltaras_kerdes k;
    const feltaras f = keres(t, 3, k, false);
    EXPECT_EQ(szoveg(f.leletek), "->A 0\n->B 0\n->C 0\n");
    EXPECT_EQ(szoveg(f.kulcsok), "\n");
    EXPECT_EQ(f.d.kulonbozo_sorok, n);
  }
}

}  // namespace
