#include "chase/chase.h"

#include <gtest/gtest.h>

#include <string>

#include "chase/state.h"
#include "support/model_text.h"

namespace {

struct eset {
  const char* name;
  const char* text;
  bool lossless;
  int passes;
  const char* cells;  // the final tableau, as cellak writes it
};

const eset esetek[] = {
    {"one step", "A,B\nB,C\n\nB->C\n", true, 1, "a a a;b1 a a"},
    {"rows disagree", "A,B\nA,C\n\nB->C\n", false, 1, "a a b0;a b1 a"},
    {"a-merge spreads", "A,B\nA,C\nC,D\n\nA->C\nC->D\n", true, 1,
     "a a a a;a b1 a a;b2 b2 a a"},
    // B->D joins rows 0 and 1, C->D then makes the whole class an a-symbol.
    {"class joins a", "A,B\nB,C\nC,D\n\nB->D\nC->D\n", false, 2,
     "a a b0 a;b1 a a a;b2 b2 a a"},
    {"class joins a, other order", "A,B\nB,C\nC,D\n\nC->D\nB->D\n", false, 2,
     "a a b0 a;b1 a a a;b2 b2 a a"},
    {"no dependencies", "A,B\nB,C\n", false, 1, "a a b0;b1 a a"},
    {"complete row", "A,B\nA,B,C\n\nA->C\n", true, 0, "a a b0;a a a"},
    {"empty model", "", false, 0, ""},
    {"one row", "A,B\nA,B\n\nA->B\n", true, 0, "a a"},
    // A pair merge that only renamed its two cells would leave row 2 swinging
    // between rows 0 and 1 here.
    {"three rows one class", "X2\nX1\nX1,X2\nY\n\nX1->Y\nX2->Y\n", false, 2,
     "b0 a b0;a b1 b0;a a b0;b3 b3 a"},
    // X1->Y and X2->Y put rows 1, 2 and 4 in one class on Y; Y->Z carries
    // row 2's a-cell on Z to it; W,Z->Y makes it the a-symbol; row 4 is whole.
    {"lossless only with whole-column merges",
     "Y,Z,W\nX2\nX1,Z\nY\nX1,X2,W\n\nY->Z\nX2,Y->X2\nX1->Y\nX2->Y\nX1->X1\nW,Z->Y\n",
     true, 2, "a b0 b0 a a;b1 b1 a a a;b2 a b2 a a;b3 b3 b3 a a;a a a a a"},
    // Renaming only the two cells of each pair makes row 4's cells of P and
    // Q swing between two states here for ever.
    {"ends where pair renaming cycles",
     "C,S1,T1\nD,S2,T1\nC,S2,T2\nD,S1,T2\nC,D,T2\nP,Q\n\n"
     "S1->P\nS2->P\nT1->Q\nT2->Q\nC,P->Q\nD,Q->P\n",
     false, 3,
     "a b0 b0 b0 a b0 a b0;b1 a b0 b0 b1 a a b1;a b2 b0 b0 b2 a b2 a;"
     "b3 a b0 b0 a b3 b3 a;a a b0 b0 b4 b4 b4 a;b5 b5 a a b5 b5 b5 b5"},
    // Row 0 is the group table's entry for L1,L2 under its first key, then
    // moves into the group of rows 2 to 4. Where its old entry answered for
    // its new group (keys printed alike), row 0 never got D.
    {"an old entry of the row itself",
     "L2,X,W\nL2,X\nL1,L2,D,Y,W\nL2,L1,D,Y,W\nD,L1,L2,Y,W\n\n"
     "L1,L2,L2,L1,L1,L2,L2,L1,L1,L2,L2,L1,L1,L2,L2,L2,L1,L2,L1,L1,L2,L2,L1,L2,L2,L2->D\n"
     "X->L1\nY->L1\nW->Y\n",
     true, 3, "a a a a a a;a a a b1 a b1;a a a a b2 a;a a a a b3 a;a a a a b4 a"},
    // The same along a chain: a row recorded under P0,P2 moves into another
    // group, pass after pass.
    {"old entries along a chain",
     "K0,K1,P0,P2\nK1,K2,P0\nK2,K3,P0\nK3,K4\nK4,K5,P0,P2\nK5,K6,P2\nK6,K7\n"
     "K7,K8,P1\nK8,K9,P1,P2\n\nP0,K9,P2->P1\nP2,P2,P0->K7\nK8->K9\nK7->K8\nK6->K7\n"
     "P2,P2->P0\nK5->K6\nK4->K5\nK3->K4\nK2->K3\nK1->K2\n",
     true, 5,
     "a a a a a a a a a a a a a;b1 a a a a a a a b1 b1 a b1 b1;"
     "b2 b2 a a a a a a a b2 a b2 b2;b3 b3 b3 a a a a a a a b3 b3 b3;"
     "b4 b4 b4 b4 a a a a a a a a a;b5 b5 b5 b5 b5 a a a a a a a a;"
     "b6 b6 b6 b6 b6 b6 a a a a b6 b6 b6;b7 b7 b7 b7 b7 b7 b7 a a a b7 a b7;"
     "b8 b8 b8 b8 b8 b8 b8 a a a a a a"},
};

void PrintTo(const eset& c, std::ostream* os) {
  *os << c.name;
}

class Feldolgoz : public testing::TestWithParam<eset> {};

// The same verdict, passes and tableau whatever places keys in the group
// tables, however few bits of a key they keep, whatever the cells' width
// and however little memory the tables may take.
TEST_P(Feldolgoz, GivesVerdictPassesAndTableau) {
  const eset& c = GetParam();
  std::vector<beallitas> settings(1);
  for (int bits = 0; bits <= 3; ++bits) {
    for (int bytes : {0, 2, 4}) {
      for (uint64_t mag : {uint64_t(1), uint64_t(3), uint64_t(0x9E3779B97F4A7C15)}) {
        beallitas b;
        b.kulcs_bitek = bits;
        b.sejtbajt = bytes;
        b.mag = mag;
        settings.push_back(b);
      }
    }
  }
  for (size_t budget : {size_t(1), size_t(100), size_t(300)}) {
    beallitas b;
    b.csoport_keret = budget;
    settings.push_back(b);
  }
  for (const beallitas& b : settings) {
    SCOPED_TRACE(testing::Message()
                 << "key bits " << b.kulcs_bitek << ", cell bytes " << b.sejtbajt
                 << ", mag " << b.mag << ", budget " << b.csoport_keret);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, c.text), 0);
    hajsza s;
    std::string hiba;
    ASSERT_EQ(elokeszit(s, m, hiba, b), 0);
    EXPECT_EQ(feldolgoz(*s), c.lossless);
    EXPECT_EQ(menetek(*s), c.passes);
    EXPECT_EQ(cellak(m), c.cells);
  }
}

INSTANTIATE_TEST_SUITE_P(Esetek, Feldolgoz, testing::ValuesIn(esetek),
                         [](const auto& info) { return teszt_nev(info.param.name); });

TEST(Helpers, MasolHasonlitAk) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B\nB,C\n\nB->C\n"), 0);
  tablazat copy;
  EXPECT_FALSE(hasonlit(m.tabla, copy));
  masol(m.tabla, copy);
  EXPECT_TRUE(hasonlit(m.tabla, copy));
  oszlop_jelei(copy, 2)[1] = 1;
  EXPECT_FALSE(hasonlit(m.tabla, copy));
  masol(m.tabla, copy);
  copy.jelek.pop_back();
  EXPECT_FALSE(hasonlit(m.tabla, copy));
  EXPECT_FALSE(ak(m.tabla));
  oszlop_jelei(m.tabla, 2)[0] = -1;  // row 0's cell of C becomes the a-symbol
  EXPECT_TRUE(ak(m.tabla));
  EXPECT_EQ(teljes_sor(m.tabla), 0);
}

TEST(Menet, ReportsEachMergeThatChangedTheTableau) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B\nB,C\nC,D\n\nB->D\nC->D\n"), 0);
  hajsza s;
  std::string hiba;
  ASSERT_EQ(elokeszit(s, m, hiba), 0);
  std::vector<osszevonas> merges;
  menet(*s, &merges);
  ASSERT_EQ(merges.size(), 2u);
  EXPECT_EQ(merges[0].fugg, 0);
  EXPECT_EQ(merges[0].sor1, 0);
  EXPECT_EQ(merges[0].sor2, 1);
  EXPECT_EQ(merges[0].oszlop, 3);
  EXPECT_EQ(merges[0].utana.sor, 0);
  EXPECT_EQ(merges[1].fugg, 1);
  EXPECT_EQ(merges[1].elotte1.sor, 0);
  EXPECT_EQ(merges[1].elotte2.jel, 'a');
  EXPECT_EQ(merges[1].utana.jel, 'a');
  merges.clear();
  menet(*s, &merges);
  EXPECT_TRUE(merges.empty());
}

}  // namespace

namespace {

// Two models in one process, their chases run pass by pass in turn: each
// makes the passes and the tableaux it makes alone.
const eset& named(const std::string& name) {
  for (const eset& c : esetek) {
    if (name == c.name) return c;
  }
  return esetek[0];
}

TEST(Feldolgoz, TwoModelsChasedInTurn) {
  const eset& a = named("ends where pair renaming cycles");
  const eset& b = named("old entries along a chain");
  ASSERT_NE(a.passes, b.passes);
  modell ma, mb;
  ASSERT_EQ(beolvas_szoveg(ma, a.text), 0);
  ASSERT_EQ(beolvas_szoveg(mb, b.text), 0);
  hajsza sa, sb;
  std::string hiba;
  ASSERT_EQ(elokeszit(sa, ma, hiba), 0);
  ASSERT_EQ(elokeszit(sb, mb, hiba), 0);
  while (!vege(*sa) || !vege(*sb)) {
    if (!vege(*sa)) menet(*sa, nullptr);
    if (!vege(*sb)) menet(*sb, nullptr);
    EXPECT_EQ(ellenoriz(*sa), "");
    EXPECT_EQ(ellenoriz(*sb), "");
  }
  EXPECT_EQ(menetek(*sa), a.passes);
  EXPECT_EQ(menetek(*sb), b.passes);
  EXPECT_EQ(cellak(ma), a.cells);
  EXPECT_EQ(cellak(mb), b.cells);
}

}  // namespace
