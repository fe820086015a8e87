// The checks against their definitions, over all subsets, on seeded random
// inputs of up to 8 attributes: preservation, keys, the cover, the normal
// forms and their witnesses, the repair.
#include <gtest/gtest.h>

#include <algorithm>

#include "chase/chase.h"
#include "design/analysis.h"
#include "support/brute.h"
#include "support/masks.h"
#include "support/model_text.h"
#include "support/random_input.h"
#include "support/reference.h"

namespace {

// The masks come back sorted by number, so that two key lists compare with == whatever order the
// check listed them in. Duplicates stay, so a key listed twice still fails.
std::vector<maszk> maszkjai(const std::vector<halmaz>& sets) {
  std::vector<maszk> out;
  for (const halmaz& h : sets) out.push_back(maszkja(h));
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<nyers_fd> nyersen(const szabalyok& f) {
  std::vector<nyers_fd> out;
  for (size_t k = 0; k < darab(f); ++k) out.push_back({maszkja(bal(f, k)), f.jobb[k]});
  return out;
}

// d follows from f exactly when the closure of its left side under f holds its right side. With
// 0->1 and 1->2, the closure of column 0 is 0b111; shifted right by 2 its last bit is 1, so 0->2
// follows.
bool kovetkezik(const std::vector<nyers_fd>& f, const nyers_fd& d) {
  return nyers_lezartja(f, d.bal) >> d.jobb & 1;
}

// The cover has to be equivalent to f, checked by implication in both directions, and minimal: no
// member may be dropped and no left side shortened. Its members need not be members of f.
void fedest_ellenoriz(const vizsgalat& v, const std::vector<nyers_fd>& f,
                      const std::string& text) {
  ASSERT_TRUE(v.fedes_kesz) << text;
  const std::vector<nyers_fd> g = nyersen(v.fedes);
  for (const nyers_fd& d : f) EXPECT_TRUE(kovetkezik(g, d)) << text;
  for (size_t k = 0; k < g.size(); ++k) {
    EXPECT_TRUE(kovetkezik(f, g[k])) << text;
    std::vector<nyers_fd> rest = g;
    rest.erase(rest.begin() + long(k));
    EXPECT_FALSE(kovetkezik(rest, g[k])) << "redundant member " << k << "\n" << text;
    // Trying one column less at a time is enough: closures only grow with the left side, so if any
    // smaller left side would do, one that lacks a single column would do too. The mask 0b101 is
    // tried as 0b100 and as 0b001.
    for (int b = 0; b < 32; ++b) {
      if (!(g[k].bal >> b & 1)) continue;
      EXPECT_FALSE(kovetkezik(g, {g[k].bal & ~(maszk(1) << b), g[k].jobb}))
          << "extraneous column " << b << " in member " << k << "\n"
          << text;
    }
  }
}

// The witness is a violation of the first form not reached.
void tanut_ellenoriz(const std::vector<nyers_fd>& f, maszk r, const normalforma& nf,
                     const std::string& text) {
  ASSERT_EQ(nf.van_serto, nf.forma != 4) << text;
  if (!nf.van_serto) return;
  const maszk x = maszkja(nf.serto_bal);
  const int a = nf.serto_jobb;
  EXPECT_TRUE(nyers_serto(f, r, x, a)) << text;
  const std::vector<maszk> keys = nyers_kulcsok(f, r);
  maszk prime = 0;
  for (maszk k : keys) prime |= k;
  // A violation of 2NF or 3NF needs a right side outside every key. At form 3 the violated form is
  // BCNF, where the right side may be prime, so nothing is asked of it here.
  if (nf.forma <= 2) {
    EXPECT_FALSE(prime >> a & 1) << text;
  }
  if (nf.forma == 1) {
    // 2NF fails through a part of a key: x has to be a proper subset of some key. With the key
    // 0b011, x = 0b001 qualifies, while 0b011 itself and 0b101 do not.
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](maszk k) {
      return (x & ~k) == 0 && x != k;
    })) << text;
  }
}

void javitast_ellenoriz(const vizsgalat& v, const std::vector<nyers_fd>& f,
                        const std::string& text) {
  const modell& m = *v.m;
  if (v.vesztesegmentes || m.oszlopok.empty()) return;
  ASSERT_EQ(v.javitas, javitas_allapot::kesz) << text;
  const std::vector<std::vector<int32_t>>& added = v.javitas_semak;
  ASSERT_FALSE(added.empty()) << text;
  EXPECT_TRUE(referencia_kiegeszitve(m, added)) << text;
  for (size_t i = 0; i < added.size(); ++i) {
    EXPECT_TRUE(std::is_sorted(added[i].begin(), added[i].end())) << text;
    EXPECT_EQ(std::adjacent_find(added[i].begin(), added[i].end()), added[i].end());
    std::vector<std::vector<int32_t>> rest = added;
    // Each added schema is left out in turn, and the rest must fail to make the decomposition
    // lossless. This shows that none is superfluous, not that no smaller repair exists.
    rest.erase(rest.begin() + long(i));
    EXPECT_FALSE(referencia_kiegeszitve(m, rest)) << "schema " << i << " can go\n"
                                                  << text;
  }
  // When a key alone is enough, the repair is one key.
  const maszk u = (maszk(1) << m.oszlopok.size()) - 1;
  const std::vector<maszk> keys = nyers_kulcsok(f, u);
  bool one_key = false;
  // Each key of U is tried as the only added schema. If one suffices, the repair must be a single
  // schema and one of the keys, though not necessarily the first that works.
  for (maszk k : keys) one_key = one_key || referencia_kiegeszitve(m, {oszlopai(k)});
  if (!one_key) return;
  ASSERT_EQ(added.size(), 1u) << text;
  EXPECT_NE(std::find(keys.begin(), keys.end(), maszkja(added[0])), keys.end()) << text;
}

// r satisfies every dependency and lacks the all-a tuple; each projection
// lists each tuple of r on its sub-schema once, the all-a one among them.
void ellenpeldat_ellenoriz(const vizsgalat& v, const std::vector<nyers_fd>& f,
                           const std::string& text) {
  if (v.vesztesegmentes) return;
  ASSERT_EQ(v.ellenpelda, dontes::igen) << text;
  // The table is read from the model, which by now holds the final tableau; osszevet checks that
  // before it calls this. The value -1 stands for the symbol a.
  const referencia_tabla r = modell_tabla(*v.m);
  // On an empty mask any two rows agree, so in the loop below a dependency with an empty left side
  // demands a single value in its whole column.
  auto agree = [&](size_t x, size_t y, maszk columns) {
    for (int c = 0; c < 32; ++c) {
      if (columns >> c & 1 && r[x][size_t(c)] != r[y][size_t(c)]) return false;
    }
    return true;
  };
  for (const nyers_fd& d : f) {
    for (size_t x = 0; x < r.size(); ++x) {
      for (size_t y = 0; y < r.size(); ++y) {
        EXPECT_TRUE(!agree(x, y, d.bal) || agree(x, y, maszk(1) << d.jobb)) << text;
      }
    }
  }
  const std::vector<maszk> rows = nyers_sorok(*v.m);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<int32_t>& listed = v.vetuletek[i];
    for (size_t y = 0; y < r.size(); ++y) {
      const auto same = [&](int32_t x) { return agree(size_t(x), y, rows[i]); };
      // Exactly one match says two things: a count of 0 would mean a tuple missing from the
      // projection, 2 a tuple listed twice. If rows 0 and 2 of r agree on the sub-schema, the list
      // may name either, but not both.
      EXPECT_EQ(std::count_if(listed.begin(), listed.end(), same), 1) << text;
    }
    // With an all-a tuple in each projection, their join contains the all-a tuple that r lacks,
    // which is what makes r a counterexample.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](int32_t x) {
      return std::all_of(v.semak[i].begin(), v.semak[i].end(),
                         [&](int32_t c) { return r[size_t(x)][size_t(c)] == -1; });
    })) << text;
  }
  for (const std::vector<int>& tuple : r) {
    EXPECT_FALSE(std::all_of(tuple.begin(), tuple.end(), [](int s) { return s == -1; }))
        << text;
  }
}

// Every member within r, left-reduced, none following from the rest, and
// the closures within r of every subset of r those of F.
void vetitest_ellenoriz(const std::vector<nyers_fd>& f, maszk r, const vetites& p,
                        const std::string& text) {
  ASSERT_TRUE(p.kesz) << text;
  const std::vector<nyers_fd> g = nyersen(p.tagok);
  for (size_t k = 0; k < g.size(); ++k) {
    const nyers_fd& d = g[k];
    EXPECT_EQ(d.bal & ~r, 0u) << text;
    EXPECT_TRUE((r >> d.jobb & 1) && !(d.bal >> d.jobb & 1)) << text;
    EXPECT_TRUE(kovetkezik(f, d)) << text;
    for (int32_t b : oszlopai(d.bal)) {
      EXPECT_FALSE(kovetkezik(f, {d.bal & ~(maszk(1) << b), d.jobb}))
          << "left side not reduced: " << k << "\n"
          << text;
    }
    std::vector<nyers_fd> rest = g;
    rest.erase(rest.begin() + long(k));
    EXPECT_FALSE(kovetkezik(rest, d)) << "redundant member " << k << "\n" << text;
  }
  // Walks the subsets of r downwards: subtracting 1 and masking with r gives the next smaller one,
  // so 0b101 yields 0b101, 0b100, 0b001 and 0. The test for 0 stands after the check so that the
  // empty set is covered too; stepping on from 0 would start again at r.
  for (maszk y = r;; y = (y - 1) & r) {
    // Both closures are cut to r, since the one under f may pass through columns outside it. With
    // A->B, B->C and r = AC, the closure of A under f is ABC, which counts as AC.
    EXPECT_EQ(nyers_lezartja(g, y) & r, nyers_lezartja(f, y) & r) << y << "\n" << text;
    if (y == 0) break;
  }
}

bool vesztesegmentes(const modell& m, const std::vector<std::vector<int32_t>>& semak) {
  modell trial = m;
  trial.relaciok = semak;
  return referencia_chase(trial).lossless;
}

// A design by the definitions: it covers U, none of its schemas inside
// another, lossless by the plain chase, each schema's form and each
// member's preservation as given.
void tervezetet_ellenoriz(const modell& m, const std::vector<nyers_fd>& f,
                          const tervezet& t, const std::string& text) {
  ASSERT_TRUE(t.kesz) << t.miert << "\n" << text;
  std::vector<maszk> rows;
  maszk all = 0;
  for (const std::vector<int32_t>& s : t.semak) {
    rows.push_back(maszkja(s));
    all |= rows.back();
  }
  EXPECT_EQ(all, (maszk(1) << m.oszlopok.size()) - 1) << text;
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows.size(); ++j) {
      // If row i had no bit outside row j, i would lie within j; two equal schemas fail this as
      // well.
      EXPECT_TRUE(i == j || (rows[i] & ~rows[j]) != 0) << i << " in " << j << "\n"
                                                       << text;
    }
    EXPECT_EQ(t.formak[i], nyers_forma(f, rows[i])) << i << "\n" << text;
  }
  EXPECT_EQ(t.vesztesegmentes, vesztesegmentes(m, t.semak) ? dontes::igen : dontes::nem)
      << text;
  std::vector<size_t> lost;
  for (size_t k = 0; k < f.size(); ++k) {
    if (!nyers_megorzott(f, rows, f[k].bal, f[k].jobb)) lost.push_back(k);
  }
  EXPECT_EQ(t.elveszett, lost) << text;
  EXPECT_EQ(t.megorzo, lost.empty() ? dontes::igen : dontes::nem) << text;
}

// The synthesis's groups: no two of them have left sides with one closure
// (they share a schema), and the left sides merged into one are equivalent
// to its own.
void egyenertekueket_ellenoriz(const vizsgalat& v, const std::vector<nyers_fd>& f,
                               const std::string& text) {
  std::vector<maszk> closures;
  for (const tervlepes& s : v.szintezis.lepesek) {
    if (s.fajta != lepesfajta::csoport) continue;
    const maszk own = nyers_lezartja(f, maszkja(s.bal));
    for (maszk seen : closures) EXPECT_NE(seen, own) << text;
    closures.push_back(own);
    for (const std::vector<int32_t>& other : s.tars_bal)
      EXPECT_EQ(nyers_lezartja(f, maszkja(other)), own) << text;
  }
}

void tervezeteket_ellenoriz(const vizsgalat& v, const std::vector<nyers_fd>& f,
                            const std::vector<maszk>& rows, const std::string& text) {
  for (size_t i = 0; i < rows.size(); ++i)
    vetitest_ellenoriz(f, rows[i], v.vetitesek[i], text);
  if (v.m->oszlopok.empty()) return;
  tervezetet_ellenoriz(*v.m, f, v.szintezis, text);
  EXPECT_EQ(v.szintezis.vesztesegmentes, dontes::igen) << text;
  EXPECT_EQ(v.szintezis.megorzo, dontes::igen) << text;
  for (int form : v.szintezis.formak) EXPECT_GE(form, 3) << text;
  egyenertekueket_ellenoriz(v, f, text);
  tervezetet_ellenoriz(*v.m, f, v.bcnf, text);
  EXPECT_EQ(v.bcnf.vesztesegmentes, dontes::igen) << text;
  for (int form : v.bcnf.formak) EXPECT_EQ(form, 4) << text;
  // A relation in BCNF is its own BCNF design.
  const maszk u = (maszk(1) << v.m->oszlopok.size()) - 1;
  if (nyers_forma(f, u) == 4) {
    EXPECT_EQ(v.bcnf.semak,
              std::vector<std::vector<int32_t>>{sorszamok(v.m->oszlopok.size())})
        << text;
  } else {
    EXPECT_GT(v.bcnf.semak.size(), 1u) << text;
  }
}

// Runs one input through the judgement and holds the result against the reference functions. A
// text that the reader turns down is passed over without a failure. An ASSERT in a helper leaves
// only that helper, so the later checks still run.
void osszevet(const std::string& text) {
  modell m;
  if (beolvas_szoveg(m, text) != 0) return;
  const std::string model = modell_szovege(m);
  vizsgalat v = vizsgalat_kezd(m);
  ASSERT_EQ(vizsgal(v), 0) << text;
  EXPECT_EQ(modell_szovege(m), model) << "the model is left as it was read\n" << text;
  EXPECT_TRUE(hasonlit(m.tabla, v.vegso)) << "the model keeps the final tableau\n"
                                          << text;
  const std::vector<nyers_fd> f = nyers_f(m);
  const std::vector<maszk> rows = nyers_sorok(m);
  const maszk u = (maszk(1) << m.oszlopok.size()) - 1;

  for (size_t k = 0; k < darab(v.f); ++k) {
    const bool kept = nyers_megorzott(f, rows, maszkja(bal(v.f, k)), v.f.jobb[k]);
    EXPECT_EQ(v.megorzott[k], kept ? dontes::igen : dontes::nem) << k << "\n" << text;
  }
  EXPECT_TRUE(v.kulcsok_kesz) << text;
  EXPECT_EQ(maszkjai(v.kulcsok), nyers_kulcsok(f, u)) << text;
  // maszkjai sorts the keys for the comparison above, so their own order has to be checked
  // separately.
  EXPECT_TRUE(std::is_sorted(v.kulcsok.begin(), v.kulcsok.end(), elobb)) << text;
  fedest_ellenoriz(v, f, text);
  for (size_t i = 0; i < rows.size(); ++i) {
    const normalforma& nf = v.formak[i];
    EXPECT_EQ(nf.forma, nyers_forma(f, rows[i])) << "row " << i << "\n" << text;
    EXPECT_TRUE(nf.kulcsok_kesz) << text;
    EXPECT_EQ(maszkjai(nf.kulcsok), nyers_kulcsok(f, rows[i])) << text;
    tanut_ellenoriz(f, rows[i], nf, text);
  }
  javitast_ellenoriz(v, f, text);
  ellenpeldat_ellenoriz(v, f, text);
  tervezeteket_ellenoriz(v, f, rows, text);
}

TEST(Brute, SmallInputs) {
  for (uint32_t seed = 1; seed <= 1500; ++seed) osszevet(random_input(seed, 5, 6, 4, 8));
}

TEST(Brute, EightAttributes) {
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    // The second argument runs from 3 to 8 and the third from 1 to 5, and every pair of them turns
    // up within 30 seeds. Seed 5 gives 8 and 1.
    osszevet(random_decomposition(seed, 3 + seed % 6, 1 + seed % 5, 4, 12, 3));
  }
}

// Dependencies with an empty left side: columns with one value.
TEST(Brute, EmptyLeftSides) {
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    osszevet(empty_left_sides(
        random_decomposition(seed, 3 + seed % 5, 1 + seed % 4, 4, 10, 3), seed));
  }
}

// Many dependencies over few rows: long covers, many keys, low normal forms.
TEST(Brute, ManyDependencies) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    osszevet(random_decomposition(seed, 8, 3, 6, 30, 3));
  }
}

}  // namespace
