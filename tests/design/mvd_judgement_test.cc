// The whole judgement of inputs with multivalued dependencies against the
// chase of small tableaux: the verdict, the keys, each sub-schema's form
// (4NF above BCNF) and its witness, and the 4NF decomposition, on seeded
// random inputs of up to 6 attributes.
#include <gtest/gtest.h>

#include <string>

#include "design/analysis.h"
#include "check/subsets.h"
#include "input/reader.h"
#include "support/brute.h"
#include "support/brute_mvd.h"
#include "support/limits.h"
#include "support/masks.h"
#include "support/random_input.h"

namespace {

// What F and M imply about each X within U, by the chase of two rows.
struct mvd_pelda {
  int n = 0;
  maszk u = 0;
  std::vector<nyers_fd> f, all;  // all: every X->A that follows, X within U
  std::vector<nyers_mvd> mv;
  std::vector<nyers_tabla> tablak;  // [X]
};

mvd_pelda felmer(const modell& m) {
  mvd_pelda p;
  p.n = int(m.oszlopok.size());
  p.u = (maszk(1) << p.n) - 1;
  p.f = nyers_f(m);
  p.mv = nyers_m(m);
  for (maszk x = 0; x <= p.u; ++x) {
    p.tablak.push_back(ket_sor(p.f, p.mv, p.n, x));
    const maszk z = ket_sor_lezart(p.tablak.back());
    for (int a = 0; a < p.n; ++a) {
      if ((z & ~x) >> a & 1) p.all.push_back({x, a});
    }
  }
  return p;
}

bool tart(const mvd_pelda& p, maszk r, maszk x, maszk y) {
  return van_sor(p.tablak[x], (x | y) & r, r & ~(x | y));
}

// 4NF of a BCNF schema by the definition; least: the least X of a
// violation.
bool negyedikben(const mvd_pelda& p, maszk r, maszk& least) {
  bool found = false;
  for (maszk x = r;; x = (x - 1) & r) {
    const maszk rest = r & ~x;
    const bool superkey = (r & ~ket_sor_lezart(p.tablak[x])) == 0;
    for (maszk y = (rest - 1) & rest; !superkey && y != 0; y = (y - 1) & rest) {
      if (!tart(p, r, x, y)) continue;
      if (!found || maszk_elobb(x, least)) least = x;
      found = true;
      break;
    }
    if (x == 0) break;
  }
  return !found;
}

void osszevet(const std::string& text) {
  modell m;
  std::string hiba;
  if (elemez(m, text, "be", hiba, true) != 0) return;
  const mvd_pelda p = felmer(m);
  vizsgalat v = vizsgalat_kezd(m);
  ASSERT_EQ(vizsgal(v), 0) << text;
  ASSERT_TRUE(v.illesztes_kesz) << text;
  const std::vector<maszk> rows = nyers_sorok(m);
  EXPECT_EQ(v.vesztesegmentes, nyers_vesztesegmentes(p.f, p.mv, p.n, rows)) << text;
  ASSERT_TRUE(v.kulcsok_kesz) << text;
  std::vector<maszk> keys;
  for (const halmaz& k : v.kulcsok) keys.push_back(maszkja(k));
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, nyers_kulcsok(p.all, p.u)) << text;
  for (size_t i = 0; i < rows.size(); ++i) {
    const normalforma& nf = v.formak[i];
    int want = nyers_forma(p.all, rows[i]);
    maszk least = 0;
    // Without multivalued dependencies BCNF is the highest form named.
    if (want == 4 && !m.tobbek.empty() && negyedikben(p, rows[i], least)) want = 5;
    EXPECT_EQ(nf.forma, want) << "row " << i << "\n" << text;
    if (want == 4 && !m.tobbek.empty()) {
      ASSERT_TRUE(nf.tobb_serto) << text;
      EXPECT_EQ(maszkja(nf.serto_bal), least) << text;
      EXPECT_TRUE(tart(p, rows[i], least, maszkja(nf.serto_jobbak))) << text;
    }
  }
  if (!m.tobbek.empty()) {
    ASSERT_TRUE(v.negyedik_nf.kesz) << text;
    std::vector<maszk> schemas;
    maszk covered = 0;
    for (const std::vector<int32_t>& s : v.negyedik_nf.semak) {
      schemas.push_back(maszkja(s));
      covered |= schemas.back();
      maszk least = 0;
      EXPECT_TRUE(nyers_forma(p.all, schemas.back()) == 4 &&
                  negyedikben(p, schemas.back(), least))
          << text;
    }
    EXPECT_EQ(covered, p.u) << text;
    EXPECT_EQ(v.negyedik_nf.vesztesegmentes,
              nyers_vesztesegmentes(p.f, p.mv, p.n, schemas) ? dontes::igen : dontes::nem)
        << text;
    EXPECT_EQ(v.negyedik_nf.vesztesegmentes, dontes::igen) << text;
  }
}

TEST(TobbVizsgalat, AgainstTheChase) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const std::string text =
        random_mvd_input(seed, 2 + int(seed % 5), 1 + int(seed % 4), 3, 3, 2);
    osszevet(seed % 2 ? text : empty_left_sides(text, seed));
  }
}

}  // namespace

namespace {

// Under small limits the chase with multivalued dependencies, the 4NF test
// and the 4NF decomposition stop often; what they do decide is what they
// decide without the limits.
TEST(TobbVizsgalat, SmallLimitsDecideLessNeverOtherwise) {
  int open = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const std::string text =
        random_mvd_input(seed, 3 + int(seed % 4), 2 + int(seed % 3), 3, 3, 2);
    modell m;
    std::string hiba;
    if (elemez(m, text, "be", hiba, true) != 0 || m.tobbek.empty()) continue;
    vizsgalat full = vizsgalat_kezd(m);
    ASSERT_EQ(vizsgal(full), 0) << text;
    for (uint64_t limit : {0, 30, 300}) {
      modell again;
      ASSERT_EQ(elemez(again, text, "be", hiba, true), 0);
      vizsgalat small = vizsgalat_kezd(again, egyforma_korlatok(limit));
      ASSERT_EQ(vizsgal(small), 0) << text;
      open += !small.illesztes_kesz + !small.negyedik_nf.kesz;
      if (small.illesztes_kesz) {
        EXPECT_EQ(small.vesztesegmentes, full.vesztesegmentes) << text;
        EXPECT_EQ(small.menetek, full.menetek) << text;
      }
      for (size_t i = 0; i < small.formak.size(); ++i) {
        if (small.formak[i].forma != 0) {
          EXPECT_EQ(small.formak[i].forma, full.formak[i].forma) << text;
        }
      }
      if (small.negyedik_nf.kesz) {
        EXPECT_EQ(small.negyedik_nf.semak, full.negyedik_nf.semak) << text;
      }
    }
  }
  EXPECT_GT(open, 100) << "the limits must bite";
}

}  // namespace
