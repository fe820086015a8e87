// Multivalued dependencies with functional ones: the dependency basis, the
// closures, implication, 4NF and the 4NF decomposition, against the chase
// of small tableaux on seeded random inputs of up to 6 attributes, and on
// textbook cases worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "check/mvd.h"
#include "check/subsets.h"
#include "design/fourth.h"
#include "input/reader.h"
#include "support/brute_mvd.h"
#include "support/masks.h"
#include "support/model_text.h"
#include "support/random_input.h"

namespace {

int olvas(modell& m, const std::string& text) {
  std::string hiba;
  return elemez(m, text, "be", hiba, /*tobbertekuek=*/true);
}

// The model as the checks see it, and as the chase does: the chased
// two-row tableau of every X within U.
struct eset {
  modell m;
  size_t n = 0;
  maszk u = 0;
  tobbsor t;
  szabalyok f;
  std::vector<nyers_fd> nf;
  std::vector<nyers_mvd> nm;
  std::vector<nyers_tabla> tablak;  // [X]
};

void kezd(eset& e) {
  e.n = e.m.oszlopok.size();
  e.u = (maszk(1) << e.n) - 1;
  e.t = modell_tobbjei(e.m);
  e.f = modell_szabalyai(e.m);
  e.nf = nyers_f(e.m);
  e.nm = nyers_m(e.m);
  for (maszk x = 0; x <= e.u; ++x) e.tablak.push_back(ket_sor(e.nf, e.nm, int(e.n), x));
}

bool szuperkulcs(const eset& e, maszk x, maszk r) {
  return (r & ~ket_sor_lezart(e.tablak[x])) == 0;
}

// Whether X->>Y holds in R, by the chase.
bool tart(const eset& e, maszk r, maszk x, maszk y) {
  return van_sor(e.tablak[x], (x | y) & r, r & ~(x | y));
}

// The least X (by maszk_elobb) of a violation X->>Y in R, by the
// definition; false when R is in 4NF.
bool legkisebb_serto(const eset& e, maszk r, maszk& least) {
  bool found = false;
  for (maszk x = r;; x = (x - 1) & r) {
    const maszk rest = r & ~x;
    if (!szuperkulcs(e, x, r)) {
      for (maszk y = (rest - 1) & rest; y != 0; y = (y - 1) & rest) {
        if (!tart(e, r, x, y)) continue;
        if (!found || maszk_elobb(x, least)) least = x;
        found = true;
        break;
      }
    }
    if (x == 0) break;
  }
  return found;
}

// The least Y within R - X holding its least column with X->>Y in R; each
// other such Y holds it.
maszk legkisebb_jobb(const eset& e, maszk r, maszk x, const std::string& text) {
  const maszk rest = r & ~x, least = rest & -rest;
  maszk best = rest;
  for (maszk y = rest; y != 0; y = (y - 1) & rest) {
    if (y & least && tart(e, r, x, y) && __builtin_popcount(y) < __builtin_popcount(best))
      best = y;
  }
  for (maszk y = rest; y != 0; y = (y - 1) & rest) {
    if (y & least && tart(e, r, x, y)) {
      EXPECT_EQ(best & ~y, 0u) << text;
    }
  }
  return best;
}

// For X: the basis partitions U - X by least columns, X->>Y follows for
// each Y within U - X exactly when the chase makes the row, and X+ is what
// the chase makes equal.
void x_ellenoriz(const eset& e, maszk x, const std::string& text) {
  uint64_t munka = 0;
  const halmaz h = halmaza(x, e.n);
  maszk all = 0;
  int32_t last = -1;
  for (const halmaz& b : fuggosegi_bazis(e.t, e.f, h, e.n, munka)) {
    const maszk block = maszkja(b);
    EXPECT_NE(block, 0u) << text;
    EXPECT_EQ(block & all, 0u) << text;
    EXPECT_GT(kovetkezo_oszlop(b, 0), last) << text;
    last = kovetkezo_oszlop(b, 0);
    all |= block;
  }
  EXPECT_EQ(all, e.u & ~x) << text;
  const maszk rest = e.u & ~x;
  for (maszk y = rest;; y = (y - 1) & rest) {
    EXPECT_EQ(tobb_kovetkezik(e.t, e.f, h, halmaza(y, e.n), e.n, munka),
              tart(e, e.u, x, y))
        << x << "->>" << y << "\n"
        << text;
    if (y == 0) break;
  }
  halmaz z;
  vegyes_lezart(e.t, e.f, h, e.n, z, munka);
  EXPECT_EQ(maszkja(z), ket_sor_lezart(e.tablak[x])) << x << "\n" << text;
}

void r_ellenoriz(const eset& e, maszk r, const std::string& text) {
  negyedik nf;
  uint64_t munka = 0;
  ASSERT_EQ(negyedik_nf(e.t, e.f, halmaza(r, e.n), e.n, munka, UINT64_MAX, nf), 0);
  maszk x = 0;
  const bool violated = legkisebb_serto(e, r, x);
  ASSERT_EQ(nf.negyedik_nf, violated ? dontes::nem : dontes::igen) << r << "\n" << text;
  if (!violated) return;
  EXPECT_EQ(maszkja(nf.serto_bal), x) << r << "\n" << text;
  EXPECT_EQ(maszkja(nf.serto_jobb), legkisebb_jobb(e, r, x, text)) << r << "\n" << text;
}

// The decomposition covers U, each schema in 4NF and none inside another,
// lossless by the chase; each split cuts its schema in two on X.
void bontast_ellenoriz(const eset& e, const std::string& text) {
  tervezet d;
  std::string hiba;
  ASSERT_EQ(negyedik_bont(e.m, e.t, e.f, e.f, korlatok{}, d, hiba), 0) << hiba;
  ASSERT_TRUE(d.kesz) << d.miert << "\n" << text;
  std::vector<maszk> rows;
  maszk all = 0;
  for (const std::vector<int32_t>& s : d.semak) {
    rows.push_back(maszkja(s));
    all |= rows.back();
    maszk x = 0;
    EXPECT_FALSE(legkisebb_serto(e, rows.back(), x)) << rows.back() << "\n" << text;
  }
  EXPECT_EQ(all, e.u) << text;
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows.size(); ++j) {
      EXPECT_TRUE(i == j || (rows[i] & ~rows[j]) != 0) << i << " in " << j << "\n"
                                                       << text;
    }
  }
  EXPECT_TRUE(nyers_vesztesegmentes(e.nf, e.nm, int(e.n), rows)) << text;
  EXPECT_EQ(d.vesztesegmentes, dontes::igen) << "the chase with the MVDs\n" << text;
  EXPECT_EQ(d.formak, std::vector<int>(rows.size(), 5)) << text;
  // The functional dependencies it loses, as the definition has them: by
  // the projections of F alone.
  std::vector<size_t> lost;
  for (size_t k = 0; k < e.nf.size(); ++k) {
    if (!nyers_megorzott(e.nf, rows, e.nf[k].bal, e.nf[k].jobb)) lost.push_back(k);
  }
  EXPECT_EQ(d.elveszett, lost) << text;
  EXPECT_EQ(d.megorzo, lost.empty() ? dontes::igen : dontes::nem) << text;
  for (const tervlepes& s : d.lepesek) {
    if (s.fajta != lepesfajta::vagas) continue;
    EXPECT_EQ(maszkja(s.egyik) | maszkja(s.masik), maszkja(s.sema)) << text;
    EXPECT_EQ(maszkja(s.egyik) & maszkja(s.masik), maszkja(s.bal)) << text;
  }
}

void osszevet(const std::string& text) {
  eset e;
  ASSERT_EQ(olvas(e.m, text), 0) << text;
  kezd(e);
  for (maszk x = 0; x <= e.u; ++x) x_ellenoriz(e, x, text);
  for (const std::vector<int32_t>& row : e.m.relaciok) r_ellenoriz(e, maszkja(row), text);
  r_ellenoriz(e, e.u, text);
  bontast_ellenoriz(e, text);
}

TEST(Mvd, AgainstTheChase) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const std::string text =
        random_mvd_input(seed, 1 + int(seed % 6), 1 + int(seed % 3), 4, 4, 2);
    osszevet(seed % 2 ? text : empty_left_sides(text, seed));
  }
}

std::string nevek(const modell& m, const std::vector<int32_t>& cols) {
  std::string out;
  for (int32_t c : cols) out += m.oszlopok[size_t(c)];
  return out;
}

struct konyv {
  const char* leiras;
  const char* bemenet;
  const char* lezartak;  // each column's closure under F and M
  const char* tanu;      // U's least violation, empty when U is in 4NF
  const char* bontas;
  const char* lepesek;  // the splits, each as its schema and violation; "U" for U whole
};

const konyv konyvek[] = {
    {"courses with teachers and books", "B,C,T\n\nC->>T\n", "B:B C:C T:T", "C->>B",
     "BC CT", "BCT:C->>B"},
    {"an MVD and an FD give an FD", "A,B,C\n\nA->>B\nC->B\n", "A:AB B:B C:BC", "A->>B",
     "AB AC", "ABC:A->>B"},
    {"a key on the left is no violation", "A,B,C\n\nA->B\nA->C\nA->>B\n", "A:ABC B:B C:C",
     "", "ABC", "U"},
    {"a split inside a split", "A,B,C,D\n\nA->>B\nB->>C\n", "A:A B:B C:C D:D", "A->>B",
     "AB AC AD", "ABCD:A->>B ACD:A->>C"},
    // BCD is listed before ADE among the sets of three, but ADE comes first.
    {"the least violation by columns", "A,B,C,D,E,F\n\nA,D,E->>F\nB,C,D->>F\n",
     "A:A B:B C:C D:D E:E F:F", "ADE->>BC", "ABCDE ADEF", "ABCDEF:ADE->>BC"},
};

class Textbook4nf : public testing::TestWithParam<konyv> {};

TEST_P(Textbook4nf, AsByHand) {
  const konyv& k = GetParam();
  eset e;
  ASSERT_EQ(olvas(e.m, k.bemenet), 0);
  kezd(e);
  uint64_t munka = 0;
  std::string closures;
  for (int32_t c = 0; c < int32_t(e.n); ++c) {
    halmaz z;
    vegyes_lezart(e.t, e.f, halmaza(maszk(1) << c, e.n), e.n, z, munka);
    closures += (c ? " " : "") + e.m.oszlopok[size_t(c)] + ":" + nevek(e.m, elemei(z));
  }
  EXPECT_EQ(closures, k.lezartak);
  negyedik nf;
  ASSERT_EQ(negyedik_nf(e.t, e.f, halmaza(e.u, e.n), e.n, munka, UINT64_MAX, nf), 0);
  EXPECT_EQ(nf.negyedik_nf == dontes::nem ? nevek(e.m, elemei(nf.serto_bal)) + "->>" +
                                                nevek(e.m, elemei(nf.serto_jobb))
                                          : "",
            k.tanu);
  tervezet d;
  std::string hiba;
  ASSERT_EQ(negyedik_bont(e.m, e.t, e.f, e.f, korlatok{}, d, hiba), 0);
  ASSERT_TRUE(d.kesz);
  std::string schemas, steps;
  std::vector<maszk> rows;
  for (const std::vector<int32_t>& s : d.semak) {
    schemas += (schemas.empty() ? "" : " ") + nevek(e.m, s);
    rows.push_back(maszkja(s));
  }
  for (const tervlepes& s : d.lepesek) {
    steps += (steps.empty() ? "" : " ") +
             (s.fajta == lepesfajta::egesz ? "U"
                                           : nevek(e.m, s.sema) + ":" + nevek(e.m, s.bal) +
                                                 "->>" + nevek(e.m, s.jobbak));
  }
  EXPECT_EQ(schemas, k.bontas);
  EXPECT_EQ(steps, k.lepesek);
  EXPECT_TRUE(nyers_vesztesegmentes(e.nf, e.nm, int(e.n), rows));
}

INSTANTIATE_TEST_SUITE_P(Cases, Textbook4nf, testing::ValuesIn(konyvek),
                         [](const testing::TestParamInfo<konyv>& i) {
                           return teszt_nev(i.param.leiras);
                         });

// Past its work limit nothing is decided.
TEST(Mvd, PastTheLimitNothingIsDecided) {
  eset e;
  ASSERT_EQ(olvas(e.m, konyvek[0].bemenet), 0);
  kezd(e);
  negyedik nf;
  uint64_t munka = 0;
  EXPECT_EQ(negyedik_nf(e.t, e.f, halmaza(e.u, e.n), e.n, munka, 0, nf), 1);
  EXPECT_EQ(nf.negyedik_nf, dontes::nyitott);
  korlatok keret;
  keret.bcnf = 0;
  tervezet d;
  std::string hiba;
  ASSERT_EQ(negyedik_bont(e.m, e.t, e.f, e.f, keret, d, hiba), 0);
  EXPECT_FALSE(d.kesz);
  EXPECT_TRUE(d.korlat);
  EXPECT_EQ(d.miert, "egy 4NF-sertes keresese nem dolt el");
  EXPECT_TRUE(d.semak.empty());
}

}  // namespace
