/*
 * Packs three bytes at a time into 24 bits and writes them as four letters of six bits, high bits
 * first.
 */
#include "web/base64.h"

std::string base64(std::string_view bytes) {
  static const char abc[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t byte = k < n ? static_cast<unsigned char>(bytes[i + k]) : 0;
      group = group << 8 | byte;
    }
    for (size_t k = 0; k < 4; ++k) {
      // n bytes need n + 1 letters: "M" alone gives "TQ==".
      out += k <= n ? abc[group >> (18 - 6 * k) & 63] : '=';
    }
  }
  return out;
}
