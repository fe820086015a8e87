/*
 * Pins down, on small tables with exact results, which characters are trimmed from a text and how
 * a list is cut at its commas.
 */
#include "input/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Levag, TrimsOnlyBlanksAndTabs) {
  struct {
    std::string text, trimmed;
  } cases[] = {
      {" \t A B\t ", "A B"},
      {" \t\t ", ""},
      {"", ""},
      {"\rA\n", "\rA\n"},
      {std::string("\0A ", 3), std::string("\0A", 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(levag(c.text), c.trimmed) << c.text;
}

TEST(Darabol, SplitsAtEveryCommaAndTrimsEachPiece) {
  struct {
    const char* text;
    std::vector<std::string_view> pieces;
  } cases[] = {
      {"A, B ,C", {"A", "B", "C"}},  {"", {""}},      {",", {"", ""}},
      {"A,,B,", {"A", "", "B", ""}}, {" A\t", {"A"}}, {"A->B,C", {"A->B", "C"}},
      {"A;B C", {"A;B C"}},
  };
  // Starts with a stale entry and is reused for each case, so darabol has to replace the contents
  // and not append to them.
  std::vector<std::string_view> pieces{"left over"};
  for (const auto& c : cases) {
    darabol(c.text, pieces);
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}
