/*
 * Checks how schema text becomes a model, by reading short inputs and comparing the outcome with
 * results written out by hand. The tests go through beolvas_szoveg for models, tableau cells and
 * rejections, through elemez for warnings and the reading of "->>", and through beolvas for paths
 * on disk. Rejected input is judged by its status, its message and what is left in the model.
 */
#include "input/reader.h"

#include <gtest/gtest.h>

#include "input/model.h"
#include "support/model_text.h"

// Columns come out sorted by byte and without repeats, while a row keeps its names as written:
// "b,B,a" gives the columns B,a,b, since 0x42 < 0x61 < 0x62, and the row b B a. A repeated line
// adds no row, but the same names in another order do. Without an empty line before it, "A->B" is
// read as an attribute name.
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
    // Both texts are kept as copies because the next read goes into the same m; anything visible
    // left over from the first read would make the comparison fail.
    std::string model = modell_szovege(m), cells = cellak(m);
    ASSERT_EQ(beolvas_szoveg(m, text), 0);
    EXPECT_EQ(modell_szovege(m), model) << text;
    EXPECT_EQ(cellak(m), cells) << text;
  }
}

// A line without the arrow is 1; a name no sub-schema holds is 2, with
// every sub-schema read.
TEST(Beolvas, RejectsBadDependencies) {
  // The hint is expected only where a known left side is followed directly by "->>". "X->>T" fails
  // on X first, and in "C->T,>T" the ">" belongs to a later name, so neither message carries it.
  const char* const mvd_hint =
      " (X->>Y tobberteku fuggoseg: ezeket a lossless-check es a lossless-trace olvassa)";
  struct {
    const char* text;
    std::string reason;
    int status;
  } cases[] = {
      {"A,B\n\nA->B\nA,B\n", "be:4: hianyzik a \"->\"", 1},
      {"A,B\n\nA->C\n", "be:3: ismeretlen attributum: \"C\"", 2},
      {"A,B\n\nC->A\n", "be:3: ismeretlen attributum: \"C\"", 2},
      {"A,B\n\nA->\n", "be:3: ismeretlen attributum: \"\"", 2},
      {"A->B\n\nA->B\n", "be:3: ismeretlen attributum: \"A\"", 2},
      {"A,B\n\nB,A\n\n", "be:3: hianyzik a \"->\"", 1},
      {"A\n\nA->\xE9\x01\n", "be:3: ismeretlen attributum: \"\\xE9\\x01\"", 2},
      // Read without multivalued dependencies, X->>Y names ">Y".
      {"C,T\n\nC->>T\n", std::string("be:3: ismeretlen attributum: \">T\"") + mvd_hint,
       2},
      {"C,T\n\nC->> T,Q\n",
       std::string("be:3: ismeretlen attributum: \"> T\"") + mvd_hint, 2},
      {"C,T\n\nX->>T\n", "be:3: ismeretlen attributum: \"X\"", 2},
      {"C,T\n\nC->T,>T\n", "be:3: ismeretlen attributum: \">T\"", 2},
  };
  for (const auto& c : cases) {
    modell m;
    std::string hiba;
    EXPECT_EQ(beolvas_szoveg(m, c.text, &hiba), c.status) << c.text;
    // The tableau stays empty for both statuses, so after a rejection a caller may look at the
    // sub-schemas of status 2 but not at cells.
    EXPECT_TRUE(m.tabla.jelek.empty()) << c.text;
    EXPECT_EQ(hiba, c.reason) << c.text;
    if (c.status == 2) {
      EXPECT_FALSE(m.relaciok.empty()) << c.text;
    }
  }
  // Read with them, the same line names an unknown attribute plainly.
  modell m;
  std::string hiba;
  EXPECT_EQ(elemez(m, "C,T\n\nC->>X\n", "be", hiba, true), 2);
  EXPECT_EQ(hiba, "be:3: ismeretlen attributum: \"X\"");
}

// What the reader notices that a user may not have meant: one entry a kind,
// at its first line, "KIND@LINE:NAME+MORE"; the model is read all the same
// (ReadsTheModel has several of these inputs).
TEST(Beolvas, NoticesSuspiciousInput) {
  const struct {
    const char* name;
    // A std::string and not a char pointer, so that the nul case can hold its byte by giving an
    // explicit length.
    std::string text;
    std::string warnings;
  } cases[] = {
      {"plain", "A,B\nB,C\n\nB->C\n", ""},
      {"trailing comma", "A,B,\nB,C\n\nB->C\n", "ures_nev@1:+0"},
      {"doubled commas on two lines", "A,,B\nB,C\nC,,\n", "ures_nev@1:+1"},
      {"empty line forgotten", "A,B\nB,C\nB->C\nA->B\n", "nyil@3:B->C+1"},
      {"arrow inside a list", "A,B->C,D\n", "nyil@1:B->C+0"},
      {"empty file", "", "nincs_sema@0:+0"},
      {"only blank lines", " \n\t\n\n", "nincs_sema@0:+0"},
      {"control byte", "A,B\x1B[2J\n", "vezerlo@1:B\x1B[2J+0"},
      {"tab inside a name", "A\tB,C\n", "vezerlo@1:A\tB+0"},
      {"delete", "A\x7F\n", "vezerlo@1:A\x7F+0"},
      {"C1 control in UTF-8", "A\xC2\x9B\n", "vezerlo@1:A\xC2\x9B+0"},
      {"latin-2 letter", "\xE1rv\xEDz\n", "nem_utf8@1:\xE1rv\xEDz+0"},
      {"UTF-8 letters", "\xC3\xA1rv\xC3\xADz,T\xC5\xB1r\xC5\x91\n", ""},
      {"nul", std::string("A\0B\n", 4), std::string("vezerlo@1:A\0B+0", 15)},
      {"several kinds on a line", "A,,B->C,\xE9\n",
       "ures_nev@1:+0;nyil@1:B->C+0;nem_utf8@1:\xE9+0"},
      {"blanks and tabs around names are no control bytes", "\tA ,\tB\t\n", ""},
      {"dependencies are not looked at", "A,B\n\n,A->B\n\n\x01,,\n", ""},
  };
  // Indexed by int(f.fajta), so the order here has to follow the values of that enum.
  const char* const kinds[] = {"ures_nev", "nyil", "nincs_sema", "vezerlo", "nem_utf8"};
  for (const auto& c : cases) {
    modell m;
    std::string hiba;
    // The status goes unchecked, since the left side of ",A->B" holds an empty name no sub-schema
    // has, which is rejected; the warnings must be as listed either way.
    elemez(m, c.text, "be", hiba);
    std::string got;
    for (const figyelmeztetes& f : m.figyelmeztetesek) {
      if (!got.empty()) got += ';';
      got += std::string(kinds[int(f.fajta)]) + "@" + std::to_string(f.sor) + ":" +
             f.nev + "+" + std::to_string(f.tovabbi);
    }
    EXPECT_EQ(got, c.warnings) << c.name;
  }
}

// Dependencies name their attributes by column; the dependencies of one line
// share its left side, written as it stands.
TEST(Beolvas, DependenciesAreColumns) {
  // The sorted columns are A=0, B=1, C=2, D=3. The right side "D,C" therefore gives 3 and then 2,
  // in written order, and the left side "B,A,B" stays 1,0,1, neither sorted nor freed of its
  // repeat.
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "D,C,B,A\n\nB,A,B->D,C\nC->A\n"), 0);
  const std::vector<fugg>& fuggosegek = m.fuggosegek;
  ASSERT_EQ(fuggosegek.size(), 3u);
  EXPECT_EQ(fuggosegek[0].jobb, 3);
  EXPECT_EQ(fuggosegek[1].jobb, 2);
  EXPECT_EQ(fuggosegek[2].jobb, 0);
  // An equal start means the left side is stored once and both dependencies point at it.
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
  // Row 0 is (A,B) and row 1 is (B,C): a cell is "a" where the row has the column, otherwise "b"
  // with the row's number. So C in row 0 is b0 and A in row 1 is b1. cella takes the column before
  // the row, and an "a" cell has -1 as its row.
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
  // A directory has to be told apart from a file that cannot be opened, so its message differs.
  EXPECT_EQ(beolvas(m, "/tmp", hiba), 1);
  EXPECT_NE(hiba.find("konyvtar"), std::string::npos) << hiba;
  EXPECT_TRUE(m.oszlopok.empty());
}
