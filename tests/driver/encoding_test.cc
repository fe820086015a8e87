/*
 * Checks the UTF-8 validator and the ISO 8859-2 conversion apart, then json_szoveg, which is
 * expected to convert only text that is not valid UTF-8.
 */
#include "driver/encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

TEST(Utf8, WellFormedOnly) {
  struct {
    const char* name;
    // A std::string, so that the "nul" case keeps its length of 3 past the zero byte.
    std::string text;
    bool valid;
  } cases[] = {
      {"ascii", "abc", true},
      {"empty", "", true},
      {"nul", std::string("a\0b", 3), true},
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE2\x82\xAC", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"last code point", "\xF4\x8F\xBF\xBF", true},
      {"latin-2 byte", "\xE9", false},
      {"lone continuation", "\x80", false},
      {"overlong two", "\xC0\x80", false},
      {"overlong three", "\xE0\x80\xAF", false},
      {"overlong four", "\xF0\x8F\xBF\xBF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past the last code point", "\xF4\x90\x80\x80", false},
      {"cut short", "\xE2\x82", false},
      {"continuation missing",
       "\xC3"
       "A",
       false},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_e(c.text), c.valid) << c.name;
}

std::string iconv_latin2(const std::string& in) {
  iconv_t cd = iconv_open("UTF-8", "ISO-8859-2");
  if (cd == iconv_t(-1)) return "no converter";
  // Room enough: an ISO 8859-2 character takes at most two bytes in UTF-8.
  std::string out(in.size() * 4, '\0');
  char* src = const_cast<char*>(in.data());
  char* dst = out.data();
  size_t left = in.size(), room = out.size();
  const size_t done = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  // No single byte converts to this word, so a failed conversion shows as a mismatch.
  if (done == size_t(-1)) return "failed";
  // iconv counted room down to the bytes left unused: for "\xE9", 4 - 2 leaves the two written.
  out.resize(out.size() - room);
  return out;
}

// The table against the C library's converter, byte by byte.
TEST(Latin2, AgreesWithIconvOnEveryByte) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, char(b));
    EXPECT_EQ(latin2_utf8(byte), iconv_latin2(byte)) << "byte " << b;
    EXPECT_TRUE(utf8_e(latin2_utf8(byte))) << "byte " << b;
  }
}

TEST(JsonSzoveg, Utf8AsItStandsElseLatin2) {
  EXPECT_EQ(json_szoveg("\xC5\x91"), "\xC5\x91");
  EXPECT_EQ(json_szoveg("\xF5"), "\xC5\x91");
  // E9 would lead a three-byte sequence, but the text ends there, so it is read as ISO 8859-2; the
  // ASCII letter stays the same.
  EXPECT_EQ(json_szoveg("a\xE9"), "a\xC3\xA9");
}

}  // namespace
