// The grouping is exact whatever the hash: with the hash cut to one bit
// every row collides, and the answers stay those of a plain comparison.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "split/project.h"

namespace {

// Codes are drawn from 0 to ertekek - 1, so ertekek must be at least 1; few values over many rows
// make duplicates likely.
adattabla random_table(std::mt19937& rng, size_t sorok, size_t oszlopok,
                       int32_t ertekek) {
  adattabla t;
  t.oszlopok.resize(oszlopok);
  t.sorok = sorok;
  for (size_t i = 0; i < sorok * oszlopok; ++i)
    t.kodok.push_back(int32_t(rng() % uint32_t(ertekek)));
  return t;
}

// Row r's codes in the columns cs, read from row-major storage: with 3 columns, row 2's column 1
// is kodok[7].
std::vector<int32_t> codes(const adattabla& t, uint32_t r,
                           const std::vector<int32_t>& cs) {
  std::vector<int32_t> out;
  for (int32_t c : cs) out.push_back(t.kodok[r * t.oszlopok.size() + size_t(c)]);
  return out;
}

TEST(SplitProject, GroupsAsAPlainComparisonDoesUnderAnyHash) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    const adattabla t =
        random_table(rng, 1 + rng() % 60, 1 + rng() % 4, 1 + int32_t(rng() % 4));
    // May stay empty; every row then has the same empty tuple and only row 0 counts as distinct.
    std::vector<int32_t> cs;
    for (size_t c = 0; c < t.oszlopok.size(); ++c)
      if (rng() % 2) cs.push_back(int32_t(c));
    const int32_t jobb = int32_t(rng() % t.oszlopok.size());
    // The yardstick: first row of each code tuple, by a map.
    std::map<std::vector<int32_t>, uint32_t> elso;
    std::vector<uint32_t> kulonbozo;
    bool tart = true;
    for (uint32_t r = 0; r < t.sorok; ++r) {
      // emplace leaves an existing entry alone, so it->second stays the group's first row, and
      // comparing each later row with it settles the whole group.
      auto [it, uj] = elso.emplace(codes(t, r, cs), r);
      if (uj) kulonbozo.push_back(r);
      if (!uj && t.kodok[r * t.oszlopok.size() + size_t(jobb)] !=
                     t.kodok[it->second * t.oszlopok.size() + size_t(jobb)])
        tart = false;
    }
    // One bit allows two hash values and three bits eight, so larger tables must collide.
    for (int bitek : {1, 3, 64}) {
      EXPECT_EQ(kulonbozok(t, minden_sor(t), cs, bitek), kulonbozo);
      uint32_t s1 = 0, s2 = 0;
      EXPECT_EQ(megkulonboztet(t, minden_sor(t), cs, s1, s2, bitek),
                kulonbozo.size() == t.sorok);
      const bool h = fugg_tart(t, cs, jobb, s1, s2, bitek);
      EXPECT_EQ(h, tart);
      // The pair is checked only on failure: two ordered rows that agree on cs and differ in jobb.
      if (!h) {
        EXPECT_LT(s1, s2);
        EXPECT_EQ(codes(t, s1, cs), codes(t, s2, cs));
        EXPECT_NE(codes(t, s1, {jobb}), codes(t, s2, {jobb}));
      }
    }
  }
}

}  // namespace
