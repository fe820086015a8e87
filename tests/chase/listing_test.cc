/*
 * Compares the printed dependencies and tableau with literal text; the writers take only a stream,
 * so each test must first load its model through beolvas_szoveg.
 */
#include "chase/listing.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chase/chase.h"
#include "support/model_text.h"

namespace {

std::string listing(void (*write)(std::ostream&)) {
  std::ostringstream out;
  write(out);
  return out.str();
}

TEST(Kiirat, WritesDependenciesAndTableauToTheByte) {
  ASSERT_EQ(beolvas_szoveg("A,B\nB,C\n\nB->C\n"), 0);
  EXPECT_EQ(listing(kiirat),
            "B->C\n"
            "\n"
            "    A       B       C       \n"
            "R1  a(  1)  a(  2)  b(1,3)  \n"
            "R2  b(2,1)  a(  2)  a(  3)  \n");
}

TEST(Kiirat, EmptyModel) {
  ASSERT_EQ(beolvas_szoveg(""), 0);
  EXPECT_EQ(listing(rkiirat), "");
  // With no columns, the header line still keeps its four-space margin.
  EXPECT_EQ(listing(tkiirat), "    \n");
}

TEST(Rkiirat, OneLinePerRightHandName) {
  ASSERT_EQ(beolvas_szoveg("A,B,C,D,E\n\nA, B ,C->D,E\n"), 0);
  EXPECT_EQ(listing(rkiirat), "A,B,C->D\nA,B,C->E\n");
}

TEST(Tkiirat, SubscriptsAreOneBasedAfterTheChase) {
  // Rows 1 and 2 merge on Y to row 1's symbol (stored as 0), and the numbers
  // past 9 take more room without any attempt to align them.
  std::string text;
  // Columns come out in name order, A0 to A9 as 1 to 10, then X as 11 and Y as 12, so row 10 opens
  // with b(10,1).
  for (int i = 0; i < 10; ++i) text += "X,A" + std::to_string(i) + "\n";
  ASSERT_EQ(beolvas_szoveg(text + "Y\n\nX->Y\n"), 0);
  feldolgoz();
  std::string out = listing(tkiirat);
  EXPECT_NE(out.find("R1  a(  1)  b(1,2)  b(1,3)  b(1,4)"), std::string::npos) << out;
  EXPECT_NE(out.find("R10  b(10,1)  b(10,2)"), std::string::npos) << out;
  // Row 10 shares X with row 1, so X->Y turns its b(10,12) into b(1,12).
  EXPECT_NE(out.find("a(  11)  b(1,12)  \nR11"), std::string::npos) << out;
}

}  // namespace
