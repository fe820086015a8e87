// The width a text shows and the wrapping of a translated paragraph.
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>

#include "driver/messages.h"

namespace {

TEST(Messages, WidthCountsCharactersShown) {
  // wcwidth needs a UTF-8 LC_CTYPE; C.UTF-8 is always there.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  struct eset {
    const char* text;
    size_t width;
  };
  const eset esetek[] = {
      {"", 0},
      {"Utca", 4},
      {"Ir\xC3\xA1ny\xC3\xADt\xC3\xB3sz\xC3\xA1m", 12},  // Irányítószám: 16 bytes
      {"\xE2\x80\x9E"
       "A\xE2\x80\x9D",
       3},                  // „A”
      {"\xE6\x97\xA5", 2},  // a wide CJK character
      {"a\xFF"
       "b",
       3},          // a byte not UTF-8
      {"\xC3", 1},  // a sequence cut short
      {"\xC3"
       "A",
       2},  // a lead without its tail
  };
  for (const eset& e : esetek) EXPECT_EQ(lathato_szelesseg(e.text), e.width) << e.text;
  std::setlocale(LC_CTYPE, "C");
}

// Every line of text at most width columns, unless it is one word.
void fits(const std::string& text, size_t width) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(' ') != std::string::npos) {
      EXPECT_LE(lathato_szelesseg(line), width) << line;
    }
    EXPECT_NE(line.back(), ' ') << line;
  }
}

TEST(Messages, ParagraphsWrapAtTheirLastBlank) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  struct eset {
    std::string text, want;
    size_t width;
  };
  const eset esetek[] = {
      {"short line\n", "short line\n", 80},
      {"aaa bbb ccc\n", "aaa bbb\nccc\n", 7},
      {"aaa bbb ccc", "aaa\nbbb\nccc", 6},
      {"aaaaaaaaaa bb\n", "aaaaaaaaaa\nbb\n", 5},      // a long word stands alone
      {"aa bb\ncc dd ee\n", "aa bb\ncc dd\nee\n", 5},  // its own breaks are kept
      {"\xC3\xA1\xC3\xA1 \xC3\xA9\xC3\xA9\n", "\xC3\xA1\xC3\xA1 \xC3\xA9\xC3\xA9\n", 5},
      {"aa  bb\n", "aa\nbb\n", 3},  // the blanks at the break go
  };
  for (const eset& e : esetek) {
    EXPECT_EQ(tordel(e.text, e.width), e.want) << e.text;
    fits(tordel(e.text, e.width), e.width);
  }
  std::string paragraph;
  for (int i = 0; i < 60; ++i) paragraph += "sz\xC3\xB3 h\xC3\xA1rom ";
  paragraph += "v\xC3\xA9ge.\n";
  fits(tordel(paragraph), 80);
  std::setlocale(LC_CTYPE, "C");
}

// Before the catalogs start, as in lossless and in these tests, every text
// is its id.
TEST(Messages, WithoutCatalogsTheIdsAreTheTexts) {
  EXPECT_FALSE(forditott());
  EXPECT_STREQ(_("Nincs fuggoseg.\n"), "Nincs fuggoseg.\n");
  EXPECT_STREQ(P_("%zu sor", "%zu sorok", 1), "%zu sor");
  EXPECT_STREQ(P_("%zu sor", "%zu sorok", 2), "%zu sorok");
}

}  // namespace
