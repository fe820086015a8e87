/*
 * Pins the text written for a model's dependencies and tableau. Each test fills a modell with
 * beolvas_szoveg and checks the string that listing collects from a writer. Only the last one runs
 * the chase in between.
 */
#include "driver/listing.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chase/chase.h"
#include "support/model_text.h"

namespace {

// write is a plain function pointer, so a lambda given here must capture nothing.
std::string listing(void (*write)(std::ostream&, const modell&), const modell& m) {
  std::ostringstream out;
  write(out, m);
  return out.str();
}

TEST(Kiirat, WritesDependenciesAndTableauToTheByte) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B\nB,C\n\nB->C\n"), 0);
  // Row 1 holds A and B but not C, so its third cell is b(1,3).
  EXPECT_EQ(listing(kiirat, m),
            "B->C\n"
            "\n"
            "    A       B       C       \n"
            "R1  a(  1)  a(  2)  b(1,3)  \n"
            "R2  b(2,1)  a(  2)  a(  3)  \n");
}

TEST(Kiirat, EmptyModel) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, ""), 0);
  EXPECT_EQ(listing(rkiirat, m), "");
  EXPECT_EQ(listing([](std::ostream& o, const modell& x) { tkiirat(o, x); }, m),
            "    \n");
}

TEST(Rkiirat, OneLinePerRightHandName) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "A,B,C,D,E\n\nA, B ,C->D,E\n"), 0);
  EXPECT_EQ(listing(rkiirat, m), "A,B,C->D\nA,B,C->E\n");
}

TEST(Tkiirat, SubscriptsAreOneBasedAfterTheChase) {
  // Rows 1 and 2 merge on Y to row 1's symbol (stored as 0), and the numbers
  // past 9 take more room without any attempt to align them.
  std::string text;
  for (int i = 0; i < 10; ++i) text += "X,A" + std::to_string(i) + "\n";
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text + "Y\n\nX->Y\n"), 0);
  std::string hiba;
  feldolgoz(m, hiba);
  std::string out = listing([](std::ostream& o, const modell& x) { tkiirat(o, x); }, m);
  EXPECT_NE(out.find("R1  a(  1)  b(1,2)  b(1,3)  b(1,4)"), std::string::npos) << out;
  EXPECT_NE(out.find("R10  b(10,1)  b(10,2)"), std::string::npos) << out;
  // Columns run in name order here: A0 to A9 are 1 to 10, X is 11, Y is 12. So row 10 ends in a
  // for X, then row 1's symbol for Y.
  EXPECT_NE(out.find("a(  11)  b(1,12)  \nR11"), std::string::npos) << out;
}

}  // namespace
