// The dependencies the rows break, found whatever the rows already show to
// hold: a dependency that follows from the parts' keys or from others found
// to hold is not looked at, and the answer must be that of looking at every
// one. Random small tables, parts, keys and dependencies, each checked by a
// plain pass over the rows, under a hash cut to one bit as well.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "discover/csv.h"
#include "split/data.h"

namespace {

adattabla tabla(const std::vector<std::vector<int>>& sorok, size_t m) {
  std::string text;
  for (size_t c = 0; c < m; ++c) text += (c ? ",c" : "c") + std::to_string(c);
  text += "\n";
  for (const std::vector<int>& s : sorok)
    for (size_t c = 0; c < m; ++c)
      text += std::to_string(s[c]) + (c + 1 < m ? "," : "\n");
  adattabla t;
  olvasas o;
  o.ertekekkel = true;
  csv_darabos d;
  csv_darabos_kezd(d, t, o, "t.csv", 0);
  std::vector<std::string> atnevezesek;
  std::string hiba;
  EXPECT_EQ(csv_darabot_olvas(d, t, text, true, atnevezesek, hiba), 0) << hiba;
  return t;
}

// The first two rows that break bal -> jobb: the first row of a left-side
// value and the first later row with another right side.
bool megszegi(const std::vector<std::vector<int>>& sorok, const sertes& s, uint32_t& s1,
              uint32_t& s2) {
  std::map<std::vector<int>, uint32_t> elso;
  for (uint32_t r = 0; r < sorok.size(); ++r) {
    std::vector<int> x;
    for (int32_t c : s.bal) x.push_back(sorok[r][size_t(c)]);
    const auto [it, uj] = elso.emplace(x, r);
    if (!uj && sorok[it->second][size_t(s.jobb)] != sorok[r][size_t(s.jobb)]) {
      s1 = it->second;
      s2 = r;
      return true;
    }
  }
  return false;
}

std::vector<int32_t> valaszt(std::mt19937& rng, const std::vector<int32_t>& cs,
                             unsigned p) {
  std::vector<int32_t> out;
  for (int32_t c : cs)
    if (rng() % p == 0) out.push_back(c);
  return out;
}

TEST(SplitData, BrokenDependenciesAsEachLookedAt) {
  std::mt19937 rng(5);
  size_t megszegett = 0, tartott = 0;
  for (int proba = 0; proba < 400; ++proba) {
    const size_t m = 2 + rng() % 4;
    std::vector<std::vector<int>> sorok(1 + rng() % 12, std::vector<int>(m));
    for (std::vector<int>& s : sorok)
      for (int& v : s) v = int(rng() % 3);
    std::vector<int32_t> mind;
    for (size_t c = 0; c < m; ++c) mind.push_back(int32_t(c));
    felosztas f;
    f.nev = "t";
    f.t = tabla(sorok, m);
    // Parts that cover the columns, each with a few keys of its own columns.
    std::vector<bool> fedett(m, false);
    for (size_t n = 1 + rng() % 3;
         n > 0 || std::count(fedett.begin(), fedett.end(), false); n = n ? n - 1 : 0) {
      resz r;
      r.nev = "t_" + std::to_string(f.reszek.size() + 1);
      r.oszlopok = valaszt(rng, mind, 2);
      if (r.oszlopok.empty()) r.oszlopok.push_back(int32_t(rng() % m));
      for (int32_t c : r.oszlopok) fedett[size_t(c)] = true;
      for (size_t k = rng() % 3; k > 0; --k)
        r.kulcsok.push_back({valaszt(rng, r.oszlopok, 2)});
      f.reszek.push_back(r);
    }
    std::vector<sertes> d;
    for (size_t n = rng() % 8; n > 0; --n)
      d.push_back(sertes{valaszt(rng, mind, 2), int32_t(rng() % m)});
    std::vector<sertes> vart;
    std::vector<sertes> rendben = d;
    std::stable_sort(rendben.begin(), rendben.end(),
                     [](const sertes& a, const sertes& b) { return a.bal < b.bal; });
    for (sertes s : rendben)
      if (megszegi(sorok, s, s.sor1, s.sor2)) vart.push_back(s);
    for (int bitek : {1, 64}) {
      felosztas g = f;
      adatokra(g, d, {}, bitek);
      ASSERT_EQ(g.sertesek.size(), vart.size());
      for (size_t i = 0; i < vart.size(); ++i) {
        EXPECT_EQ(g.sertesek[i].bal, vart[i].bal);
        EXPECT_EQ(g.sertesek[i].jobb, vart[i].jobb);
        EXPECT_EQ(g.sertesek[i].sor1, vart[i].sor1);
        EXPECT_EQ(g.sertesek[i].sor2, vart[i].sor2);
      }
    }
    megszegett += vart.size();
    tartott += d.size() - vart.size();
  }
  // Both kinds were met often enough to mean something.
  EXPECT_GT(megszegett, 200u);
  EXPECT_GT(tartott, 200u);
}

}  // namespace
