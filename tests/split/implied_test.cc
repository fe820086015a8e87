// Foreign keys that follow from others: on random parts, with rows made to
// bear every unmarked key, every marked one holds too; and on the shape of
// the bench's orders, the chains through a middle part are found.
#include <gtest/gtest.h>

#include <random>

#include "split/implied.h"

namespace {

using sorok = std::vector<std::vector<int>>;  // a part's rows, by source column

bool tart(const std::vector<sorok>& adat, size_t a, const idegen_kulcs& i) {
  for (const std::vector<int>& x : adat[a]) {
    bool van = false;
    for (const std::vector<int>& y : adat[i.cel]) {
      bool egyezik = true;
      for (int32_t c : i.oszlopok) egyezik = egyezik && x[size_t(c)] == y[size_t(c)];
      van = van || egyezik;
    }
    if (!van) return false;
  }
  return true;
}

TEST(SplitImplied, MarkedKeysHoldWhenTheOthersDo) {
  std::mt19937 rng(11);
  size_t kovetkezett = 0;
  for (int proba = 0; proba < 3000; ++proba) {
    felosztas f;
    const size_t m = 4;
    f.t.oszlopok.resize(m);
    f.reszek.resize(2 + rng() % 3);
    for (resz& r : f.reszek)
      for (int32_t c = 0; c < int32_t(m); ++c)
        if (rng() % 2) r.oszlopok.push_back(c);
    for (size_t a = 0; a < f.reszek.size(); ++a) {
      for (size_t c = 0; c < f.reszek.size(); ++c) {
        if (a == c || rng() % 3 == 0) continue;
        idegen_kulcs i{c, {}};
        for (int32_t x : f.reszek[a].oszlopok)
          if (std::count(f.reszek[c].oszlopok.begin(), f.reszek[c].oszlopok.end(), x) &&
              rng() % 3)
            i.oszlopok.push_back(x);
        if (!i.oszlopok.empty()) f.reszek[a].idegenek.push_back(i);
      }
    }
    std::vector<sorok> adat(f.reszek.size());
    for (sorok& s : adat)
      for (size_t n = 1 + rng() % 4; n > 0; --n) {
        std::vector<int> sor(m);
        for (int& v : sor) v = int(rng() % 2);
        s.push_back(sor);
      }
    const std::vector<std::vector<bool>> k = kovetkezo_idegenek(f);
    // The rows made to bear every unmarked key: a row missing from a
    // target is added to it (the values are few, so this ends).
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (size_t a = 0; a < f.reszek.size(); ++a) {
        for (size_t i = 0; i < f.reszek[a].idegenek.size(); ++i) {
          const idegen_kulcs& ik = f.reszek[a].idegenek[i];
          if (k[a][i] || tart(adat, a, ik)) continue;
          for (const std::vector<int>& x : adat[a]) {
            std::vector<int> uj(m);
            for (int& v : uj) v = int(rng() % 2);
            for (int32_t c : ik.oszlopok) uj[size_t(c)] = x[size_t(c)];
            adat[ik.cel].push_back(uj);
          }
          valtozott = true;
        }
      }
    }
    for (size_t a = 0; a < f.reszek.size(); ++a) {
      for (size_t i = 0; i < f.reszek[a].idegenek.size(); ++i) {
        if (!k[a][i]) continue;
        ++kovetkezett;
        EXPECT_TRUE(tart(adat, a, f.reszek[a].idegenek[i])) << proba;
      }
    }
  }
  EXPECT_GT(kovetkezett, 100u);  // the random designs do have chains
}

// The orders' parts (bench/generate): the orders reach the customers
// through the lines, the lines the products through the prices, and the
// days the categories through the prices by quantity and amount.
TEST(SplitImplied, TheOrdersChains) {
  felosztas f;
  f.t.oszlopok.resize(12);
  // 0 order 1 customer 2 city 3 country 4 product 5 price 6 category 7 day
  // 8 quantity 9 amount 10 discount 11 status
  f.reszek.resize(8);
  f.reszek[0].oszlopok = {1, 2};
  f.reszek[0].idegenek = {{4, {2}}};
  f.reszek[1].oszlopok = {5, 8, 9};
  f.reszek[1].idegenek = {{5, {5}}, {6, {8, 9}}};
  f.reszek[2].oszlopok = {1, 5, 9, 10, 11};
  f.reszek[2].idegenek = {{0, {1}}, {1, {5, 9}}, {5, {5}}};
  f.reszek[3].oszlopok = {0, 1, 7, 9, 10, 11};
  f.reszek[3].idegenek = {{0, {1}}, {2, {1, 9, 10, 11}}};
  f.reszek[4].oszlopok = {2, 3};
  f.reszek[5].oszlopok = {4, 5, 6};
  f.reszek[6].oszlopok = {6, 8, 9};
  f.reszek[7].oszlopok = {3, 7, 8, 9, 10, 11};
  f.reszek[7].idegenek = {{1, {8, 9}}, {6, {8, 9}}};
  const std::vector<std::vector<bool>> k = kovetkezo_idegenek(f);
  EXPECT_EQ(k, (std::vector<std::vector<bool>>{{false},
                                               {false, false},
                                               {false, false, true},
                                               {true, false},
                                               {},
                                               {},
                                               {},
                                               {false, true}}));
}

}  // namespace
