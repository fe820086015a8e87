// Work limits: past a limit a step decides nothing, and what it does decide
// is what it decides without the limit; with the default limits, inputs of
// up to 20 attributes are decided in full.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/analysis.h"
#include "support/limits.h"
#include "support/model_text.h"
#include "support/random_input.h"
#include "support/reference.h"

namespace {

void kevesebbet(const vizsgalat& small, const vizsgalat& full, const std::string& text) {
  ASSERT_EQ(small.vesztesegmentes, full.vesztesegmentes) << text;
  EXPECT_EQ(small.menetek, full.menetek) << text;
  if (small.ellenpelda != dontes::nyitott) {
    EXPECT_EQ(small.vetuletek, full.vetuletek) << text;
  }
  for (size_t k = 0; k < small.megorzott.size(); ++k) {
    if (small.megorzott[k] != dontes::nyitott) {
      EXPECT_EQ(small.megorzott[k], full.megorzott[k]) << text;
    }
  }
  if (small.megorzo != dontes::nyitott) {
    EXPECT_EQ(small.megorzo, full.megorzo) << text;
  }
  for (const halmaz& k : small.kulcsok) {
    EXPECT_NE(std::find_if(full.kulcsok.begin(), full.kulcsok.end(),
                           [&](const halmaz& x) { return x.szavak == k.szavak; }),
              full.kulcsok.end())
        << text;
  }
  if (small.kulcsok_kesz) {
    EXPECT_EQ(small.kulcsok.size(), full.kulcsok.size()) << text;
  }
  if (small.fedes_kesz) {
    EXPECT_EQ(small.fedes.bal, full.fedes.bal) << text;
    EXPECT_EQ(small.fedes.jobb, full.fedes.jobb) << text;
  }
  for (size_t i = 0; i < small.formak.size(); ++i) {
    const normalforma& a = small.formak[i];
    const normalforma& b = full.formak[i];
    EXPECT_EQ(a.forma == 0, a.ok != akadaly::nincs) << text;
    if (a.forma == 0) continue;
    EXPECT_EQ(a.forma, b.forma) << text;
    EXPECT_EQ(a.serto_jobb, b.serto_jobb) << text;
  }
  if (small.javitas == javitas_allapot::kesz && !small.vesztesegmentes) {
    EXPECT_TRUE(referencia_kiegeszitve(*small.m, small.javitas_semak)) << text;
  }
  for (size_t i = 0; i < small.vetitesek.size(); ++i) {
    const vetites& a = small.vetitesek[i];
    EXPECT_EQ(a.kesz, a.ok == akadaly::nincs) << text;
    if (!a.kesz) continue;
    EXPECT_EQ(a.tagok.bal, full.vetitesek[i].tagok.bal) << text;
    EXPECT_EQ(a.tagok.jobb, full.vetitesek[i].tagok.jobb) << text;
  }
  for (auto design : {&vizsgalat::szintezis, &vizsgalat::bcnf}) {
    const tervezet& a = small.*design;
    const tervezet& b = full.*design;
    if (!a.kesz) continue;
    EXPECT_EQ(a.semak, b.semak) << text;
    if (a.vesztesegmentes != dontes::nyitott) {
      EXPECT_EQ(a.vesztesegmentes, b.vesztesegmentes) << text;
    }
    for (size_t i = 0; i < a.formak.size(); ++i) {
      if (a.formak[i] != 0) {
        EXPECT_EQ(a.formak[i], b.formak[i]) << text;
      }
    }
  }
}

TEST(Korlatok, SmallLimitsDecideLessNeverOtherwise) {
  int open = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const std::string text =
        random_decomposition(seed, 4 + int(seed % 7), 1 + int(seed % 5), 5, 16, 3);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, text), 0);
    vizsgalat full = vizsgalat_kezd(m);
    ASSERT_EQ(vizsgal(full), 0);
    for (uint64_t limit : {0, 30, 300, 3000}) {
      modell again;
      ASSERT_EQ(beolvas_szoveg(again, text), 0);
      vizsgalat small = vizsgalat_kezd(again, egyforma_korlatok(limit));
      ASSERT_EQ(vizsgal(small), 0);
      kevesebbet(small, full, text);
      open += !small.fedes_kesz + !small.kulcsok_kesz + !small.szintezis.kesz;
    }
  }
  EXPECT_GT(open, 300) << "the limits must bite";
}

// The limits that scale with the input: any below the base and the size's
// share, past the columns that keep them whole.
TEST(Korlatok, LimitsScaleWithTheInputPastItsColumns) {
  struct eset {
    size_t oszlopszam;
    uint64_t meret, fedes, kulcsok;
  };
  korlatok k;
  k.fedes = 1000;
  k.kulcsok = 50;
  k.kis_oszlopszam = 4;
  k.alap = 10;
  k.meretenkent = 3;
  for (const eset& c : {eset{4, 1000, 1000, 50},    // few columns: as given
                        eset{5, 0, 10, 10},         // the base alone
                        eset{5, 10, 40, 40},        // base + 3 x size
                        eset{5, 300, 910, 50},      // a given limit below it stays
                        eset{5, 400, 1000, 50}}) {  // never above the limit given
    const korlatok got = merethez(k, c.oszlopszam, c.meret);
    EXPECT_EQ(got.fedes, c.fedes) << c.oszlopszam << " " << c.meret;
    EXPECT_EQ(got.kulcsok, c.kulcsok) << c.oszlopszam << " " << c.meret;
    EXPECT_EQ(got.sema, std::min(k.sema, c.oszlopszam > 4 ? 10 + 3 * c.meret : k.sema));
  }
}

// A judgement takes the scaled limits, and says which when it stops at one.
TEST(Korlatok, TheJudgementTakesTheScaledLimits) {
  const std::string text = random_decomposition(7, 24, 4, 8, 30, 3);
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text), 0);
  const uint64_t meret = modell_merete(m);
  uint64_t expected = m.balok.size() + m.fuggosegek.size();
  for (const auto& row : m.relaciok) expected += row.size();
  EXPECT_EQ(meret, expected);
  const vizsgalat v = vizsgalat_kezd(m);
  const korlatok given;
  EXPECT_EQ(v.keret.kulcsok, given.alap + given.meretenkent * meret);
  EXPECT_EQ(v.keret.formak, given.alap + given.meretenkent * meret);
}

// Scaled limits that bind on small inputs: what they decide is what the
// full limits decide.
TEST(Korlatok, ScaledLimitsDecideLessNeverOtherwise) {
  int open = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const std::string text =
        random_decomposition(seed, 4 + int(seed % 9), 1 + int(seed % 5), 6, 24, 3);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, text), 0);
    vizsgalat full = vizsgalat_kezd(m);
    ASSERT_EQ(vizsgal(full), 0);
    for (uint64_t per : {0, 1, 4}) {
      korlatok scaled;
      scaled.kis_oszlopszam = 0;
      scaled.alap = 20;
      scaled.meretenkent = per;
      modell again;
      ASSERT_EQ(beolvas_szoveg(again, text), 0);
      vizsgalat small = vizsgalat_kezd(again, scaled);
      ASSERT_EQ(vizsgal(small), 0);
      kevesebbet(small, full, text);
      open +=
          !small.fedes_kesz + !small.kulcsok_kesz + (small.megorzo == dontes::nyitott);
    }
  }
  EXPECT_GT(open, 200) << "the scaled limits must bite";
}

// A, B -> every other column, over 20: the sub-schema is in BCNF, which only
// a look at all of its subsets that hold neither A nor B at once can show.
std::string ab_kulcs() {
  std::string row = "A,B", deps;
  for (char c = 'C'; c < 'A' + 20; ++c) {
    row += std::string(",") + c;
    deps += std::string("A,B->") + c + "\n";
  }
  return row + "\n\n" + deps;
}

TEST(Korlatok, TwentyAttributesAreDecided) {
  for (uint32_t seed = 0; seed <= 40; ++seed) {
    const std::string text = seed == 0 ? ab_kulcs()
                                       : random_decomposition(seed, 20, 1 + int(seed % 6),
                                                              4 + int(seed % 17), 40, 3);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, text), 0);
    vizsgalat v = vizsgalat_kezd(m);
    ASSERT_EQ(vizsgal(v), 0);
    EXPECT_NE(v.megorzo, dontes::nyitott) << text;
    EXPECT_TRUE(v.kulcsok_kesz) << text;
    EXPECT_TRUE(v.fedes_kesz) << text;
    for (const normalforma& nf : v.formak) {
      EXPECT_NE(nf.forma, 0) << text;
      EXPECT_TRUE(nf.kulcsok_kesz) << text;
    }
    if (seed == 0) {
      EXPECT_EQ(v.formak[0].forma, 4);
    }
    for (const vetites& p : v.vetitesek) EXPECT_TRUE(p.kesz) << text;
    EXPECT_TRUE(v.szintezis.kesz) << text;
    EXPECT_TRUE(v.bcnf.kesz) << text;
    if (!v.vesztesegmentes) {
      EXPECT_EQ(v.javitas, javitas_allapot::kesz) << text;
    }
  }
}

// 35 pairs of attributes that determine each other, in one sub-schema: its
// 2^35 keys cannot be listed, and no subset test can reach past 64 columns.
TEST(Korlatok, WideSubSchemaIsLeftOpenWithItsReason) {
  std::string row, deps;
  for (int i = 0; i < 35; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    row += (i ? "," : "") + a + "," + b;
    deps += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, row + "\n\n" + deps), 0);
  korlatok limits;
  limits.kulcsok = 10000000;  // the keys of U would not be done under any limit
  vizsgalat v = vizsgalat_kezd(m, limits);
  ASSERT_EQ(vizsgal(v), 0);
  EXPECT_TRUE(v.vesztesegmentes);
  EXPECT_FALSE(v.kulcsok_kesz);
  EXPECT_GT(v.kulcsok.size(), 100u);
  ASSERT_EQ(v.formak.size(), 1u);
  EXPECT_EQ(v.formak[0].forma, 0);
  EXPECT_EQ(v.formak[0].ok, akadaly::szeles);
  EXPECT_TRUE(v.fedes_kesz);
  EXPECT_EQ(v.megorzo, dontes::igen);
}

}  // namespace
