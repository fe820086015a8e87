#include "input/reader.h"

#include <gtest/gtest.h>

#include "input/model.h"
#include "support/model_text.h"

TEST(Beolvas, ReadsTheModel) {
  struct {
    const char* name;
    const char* text;
    const char* model;  // columns | rows | dependencies
  } cases[] = {
      {"example", "A,B\nB,C\n\nB->C\n", "A,B,C|A B;B C|B->C"},
      {"blanks around names", " A, B ,C \t\n", "A,B,C|A B C|"},
      {"repeated line", "A,B\nA,B\n", "A,B|A B|"},
      {"other order", "A,B\nB,A\n", "A,B|A B;B A|"},
      {"name twice", "A,A\n", "A|A A|"},
      {"several right names", "A,B,C,D\n\nA,B->C,D\n", "A,B,C,D|A B C D|A,B->C;A,B->D"},
      {"second arrow", "A,B,C\n\nA->B->C\n", "A,B,C|A B C|A->B"},
      {"byte order", "b,B,a\n", "B,a,b|b B a|"},
      {"high bytes after ascii", "\xE9,z,Z\n", "Z,z,\xE9|\xE9 z Z|"},
      {"prefix first", "AB,A\n", "A,AB|AB A|"},
      {"leading empty lines", "\n \n\t\nA\n", "A|A|"},
      {"blank lines between", "A,B\n\n \n\nA->B\n", "A,B|A B|A->B"},
      {"third block ignored", "A,B\n\nA->B\n\njunk\nmore\n", "A,B|A B|A->B"},
      {"no empty line between", "A,B\nA->B\n", "A,A->B,B|A B;A->B|"},
      {"only dependencies", "A->B\nB->C\n", "A->B,B->C|A->B;B->C|"},
      {"empty file", "", "||"},
      {"only blank lines", " \n\t\n\n", "||"},
      {"empty names", ",A\n\n->A\n", ",A| A|->A"},
      {"empty left side", "A,B\n\n->A\n -> B\n", "A,B|A B|->A;->B"},
      {"crlf", "A,B\r\nB,C\r\n\r\nB->C\r\n", "A,B,C|A B;B C|B->C"},
      {"lone cr is a byte", "A\rB\n", "A\rB|A\rB|"},
  };
  for (const auto& c : cases) {
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, c.text), 0) << c.name;
    EXPECT_EQ(modell_szovege(m), c.model) << c.name;
  }
}

TEST(Beolvas, LastLineWithoutNewlineReadsAsWithOne) {
  for (const char* text : {"A,B\nB,C", "A,B\nB,C\n\nB->C", "A,B\nB,C\n\nB->C\n\nX"}) {
    std::string with_newline = std::string(text) + "\n";
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, with_newline), 0);
    std::string model = modell_szovege(m), cells = cellak(m);
    ASSERT_EQ(beolvas_szoveg(m, text), 0);
    EXPECT_EQ(modell_szovege(m), model) << text;
    EXPECT_EQ(cellak(m), cells) << text;
  }
}

TEST(Beolvas, RejectsBadDependencies) {
  struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"A,B\n\nA->B\nA,B\n", "be:4: hianyzik a \"->\""},
      {"A,B\n\nA->C\n", "be:3: ismeretlen attributum: \"C\""},
      {"A,B\n\nC->A\n", "be:3: ismeretlen attributum: \"C\""},
      {"A,B\n\nA->\n", "be:3: ismeretlen attributum: \"\""},
      {"A->B\n\nA->B\n", "be:3: ismeretlen attributum: \"A\""},
      {"A,B\n\nB,A\n\n", "be:3: hianyzik a \"->\""},
      {"A\n\nA->\xE9\x01\n", "be:3: ismeretlen attributum: \"\\xE9\\x01\""},
  };
  for (const auto& c : cases) {
    modell m;
    std::string hiba;
    EXPECT_EQ(beolvas_szoveg(m, c.text, &hiba), 1) << c.text;
    EXPECT_TRUE(m.tabla.jelek.empty()) << c.text;
    EXPECT_EQ(hiba, c.reason) << c.text;
  }
}

// Dependencies name their attributes by column; the dependencies of one line
// share its left side, written as it stands.
TEST(Beolvas, DependenciesAreColumns) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "D,C,B,A\n\nB,A,B->D,C\nC->A\n"), 0);
  const std::vector<fugg>& fuggosegek = m.fuggosegek;
  ASSERT_EQ(fuggosegek.size(), 3u);
  EXPECT_EQ(fuggosegek[0].jobb, 3);
  EXPECT_EQ(fuggosegek[1].jobb, 2);
  EXPECT_EQ(fuggosegek[2].jobb, 0);
  EXPECT_EQ(fuggosegek[0].bal.kezdet, fuggosegek[1].bal.kezdet);
  const oszlopsor left = bal(m, fuggosegek[1]);
  EXPECT_EQ(std::vector<int32_t>(left.begin(), left.end()),
            (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(bal(m, fuggosegek[2]).size(), 1u);
  EXPECT_EQ(bal(m, fuggosegek[2])[0], 2);
  EXPECT_EQ(m.relaciok, (std::vector<std::vector<int32_t>>{{3, 2, 1, 0}}));
}

TEST(Beolvas, BuildsTheInitialTableau) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B\nB,C\n\nB->C\n"), 0);
  EXPECT_EQ(cellak(m), "a a b0;b1 a a");
  for (int32_t c = 0; c < 3; ++c) {
    for (int32_t j = 0; j < 2; ++j) EXPECT_EQ(cella(m.tabla, c, j).oszlop, c);
  }
  EXPECT_EQ(cella(m.tabla, 2, 0).sor, 0);
  EXPECT_EQ(cella(m.tabla, 2, 0).jel, 'b');
  EXPECT_EQ(cella(m.tabla, 0, 0).sor, -1);
  EXPECT_EQ(cella(m.tabla, 0, 0).jel, 'a');
}

TEST(Beolvas, FailsOnWhatCannotBeRead) {
  modell m;
  std::string hiba;
  EXPECT_EQ(beolvas(m, "/nonexistent/lossless-input", hiba), 1);
  EXPECT_NE(hiba.find("nem nyithato meg"), std::string::npos) << hiba;
  EXPECT_EQ(beolvas(m, "/tmp", hiba), 1);
  EXPECT_NE(hiba.find("konyvtar"), std::string::npos) << hiba;
  EXPECT_TRUE(m.oszlopok.empty());
}
