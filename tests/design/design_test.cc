// Designs of textbook cases, schema by schema: where the synthesis needs a
// key schema, where BCNF must lose a dependency, and the projections that
// a student works out by hand.
#include <gtest/gtest.h>

#include <string>

#include "design/analysis.h"
#include "support/model_text.h"

namespace {

std::string nevek(const modell& m, const std::vector<int32_t>& cols) {
  std::string out;
  for (int32_t c : cols) out += m.oszlopok[size_t(c)];
  return out;
}

std::string semak(const modell& m, const tervezet& t) {
  std::string out;
  for (const std::vector<int32_t>& s : t.semak)
    out += (out.empty() ? "" : " ") + nevek(m, s);
  return out;
}

std::string szabalyai(const modell& m, const szabalyok& f) {
  std::string out;
  for (size_t k = 0; k < darab(f); ++k) {
    const oszlopsor x = bal(f, k);
    out += (out.empty() ? "" : " ") + nevek(m, {x.begin(), x.end()}) + "->" +
           m.oszlopok[size_t(f.jobb[k])];
  }
  return out;
}

struct eset {
  const char* leiras;
  const char* bemenet;
  const char* vetitesek;  // each row's, separated by " | "
  const char* szintezis;
  const char* bcnf;
  const char* elveszett;  // the dependencies BCNF does not preserve
};

const eset esetek[] = {
    {"synthesis adds a key schema", "A,B,C,D\n\nA->B\nC->D\n", "A->B C->D", "AB CD AC",
     "AB CD AC", ""},
    {"BCNF must lose a dependency", "C,S,Z\nC,Z\n\nC,S->Z\nZ->C\n", "Z->C CS->Z | Z->C",
     "CSZ", "CZ SZ", "CS->Z"},
    {"a projection through a column outside", "A,C\nB,C\n\nA->B\nB->C\n", "A->C | B->C",
     "AB BC", "AB BC", ""},
    {"groups of one left side make one schema", "A,B,C,D,E\n\nA->B\nA->C\nC,D->E\n",
     "A->B A->C CD->E", "ABC CDE AD", "ABC CDE AD", ""},
    {"a split inside a split", "A,B,C,D\n\nA,B->C\nC->D\nD->A\n", "C->D D->A AB->C",
     "ABC CD AD", "AC BC CD AD", "AB->C"},
    {"a relation in BCNF is its own BCNF design",
     "A,B,C,D,E,F\n\nC->B\nC->D\nD->A\nD->E\nE->C\nE->F\nF->E\n",
     "C->B C->D D->A D->E E->C E->F F->E", "ABCDEF", "ABCDEF", ""},
    {"equivalent keys share a schema", "A,B,C\n\nA->B\nB->A\nA->C\n", "A->B A->C B->A",
     "ABC", "ABC", ""},
    // DE and BD are equivalent; with DE->B and BD->E, DE->C follows from
    // BE->C, and the merged schema BDE leaves C to BCE, which keeps 3NF.
    {"a merge makes a member transitive",
     "A,B,C,D,E\n\nD,E->C\nB,E->C\nE->A\nA,C->B\nB,D->E\n",
     "E->A AC->B BD->E BE->C DE->C", "BDE BCE AE ABC", "BDE BCE AE ABC", ""},
};

class Textbook : public testing::TestWithParam<eset> {};

TEST_P(Textbook, DesignsAsByHand) {
  const eset& e = GetParam();
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, e.bemenet), 0);
  vizsgalat v = vizsgalat_kezd(m);
  ASSERT_EQ(vizsgal(v), 0);
  std::string projected;
  for (const vetites& p : v.vetitesek) {
    ASSERT_TRUE(p.kesz);
    projected += (projected.empty() ? "" : " | ") + szabalyai(m, p.tagok);
  }
  EXPECT_EQ(projected, e.vetitesek);
  ASSERT_TRUE(v.szintezis.kesz);
  EXPECT_EQ(semak(m, v.szintezis), e.szintezis);
  EXPECT_EQ(v.szintezis.vesztesegmentes, dontes::igen);
  EXPECT_EQ(v.szintezis.megorzo, dontes::igen);
  ASSERT_TRUE(v.bcnf.kesz);
  EXPECT_EQ(semak(m, v.bcnf), e.bcnf);
  EXPECT_EQ(v.bcnf.vesztesegmentes, dontes::igen);
  szabalyok lost;
  for (size_t k : v.bcnf.elveszett) hozzaad(lost, bal(v.f, k), v.f.jobb[k]);
  EXPECT_EQ(szabalyai(m, lost), e.elveszett);
}

INSTANTIATE_TEST_SUITE_P(Cases, Textbook, testing::ValuesIn(esetek),
                         [](const testing::TestParamInfo<eset>& i) {
                           return teszt_nev(i.param.leiras);
                         });

}  // namespace
