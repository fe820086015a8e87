/*
 * Checks base64 against fixed pairs that cover each padding length, a NUL byte and the digits +
 * and /.
 */
#include "web/base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, KnownEncodings) {
  struct {
    // Bytes holding a NUL need the explicit length, since a bare literal would end before it.
    std::string bytes, text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xE9\xFF\0", 3), "6f8A"},
      {"\xFB\xEF", "++8="},
      {"\xFF\xFF\xFF", "////"},
  };
  for (const auto& c : cases) EXPECT_EQ(base64(c.bytes), c.text) << c.text;
}

}  // namespace
