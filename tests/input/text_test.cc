#include "input/text.h"

#include <gtest/gtest.h>

TEST(Delws, TrimsOnlyBlanksAndTabs) {
  EXPECT_EQ(delws(" \t A B\t "), "A B");
  EXPECT_EQ(delws(" \t\t "), "");
  EXPECT_EQ(delws(""), "");
  EXPECT_EQ(delws("\rA\n"), "\rA\n");
  EXPECT_EQ(delws(std::string("\0A ", 3)), std::string("\0A", 2));
}

TEST(Explode, SplitsAtEveryOccurrenceAndTrimsEachPiece) {
  struct {
    const char* text;
    const char* sep;
    std::vector<std::string> pieces;
  } cases[] = {
      {"A, B ,C", ",", {"A", "B", "C"}},
      {"", ",", {""}},
      {",", ",", {"", ""}},
      {"A,,B,", ",", {"A", "", "B", ""}},
      {"A->B->C", "->", {"A", "B", "C"}},
      {"A-->B", "->", {"A-", "B"}},
      {"->", "->", {"", ""}},
      {"A->>B", "->", {"A", ">B"}},
      {"AB", "->", {"AB"}},
  };
  for (const auto& c : cases) EXPECT_EQ(explode(c.text, c.sep), c.pieces) << c.text;
}
