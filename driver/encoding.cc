/*
 * Finds out whether the user's locale uses UTF-8, and makes names fit for output. For JSON, a name
 * that is not UTF-8 is converted through the ISO 8859-2 table; for text output, lathato_nevek
 * rewrites the model's names in place.
 */
#include "driver/encoding.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstring>

bool helyi_utf8() {
  // Worked out on the first call and kept, so later changes of the environment go unnoticed.
  // setlocale must come first, as nl_langinfo reports on the locale in force.
  static const bool utf8 = [] {
    if (!std::setlocale(LC_CTYPE, "")) return false;
    const char* codeset = nl_langinfo(CODESET);
    return codeset && std::strcmp(codeset, "UTF-8") == 0;
  }();
  return utf8;
}

namespace {

// The code points of the bytes 0xA0 .. 0xFF in ISO 8859-2; the bytes below
// stand for the code points of their own values.
const uint16_t latin2[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,  // A0
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,  // A8
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,  // B0
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

}  // namespace

std::string latin2_utf8(std::string_view text) {
  std::string out;
  // Two bytes for each are enough: the largest point in the table, 0x02DD, is below 0x800.
  out.reserve(text.size() * 2);
  for (const char byte : text) {
    // A plain char may be signed, and a negative value would fail the comparison with 0xA0.
    const unsigned c = static_cast<unsigned char>(byte);
    const unsigned point = c >= 0xA0 ? latin2[c - 0xA0] : c;
    if (point < 0x80) {
      out += char(point);
    } else if (point < 0x800) {
      // The point 0x0151 becomes the bytes 0xC5 0x91.
      out += char(0xC0 | point >> 6);
      out += char(0x80 | (point & 0x3F));
    } else {
      out += char(0xE0 | point >> 12);
      out += char(0x80 | (point >> 6 & 0x3F));
      out += char(0x80 | (point & 0x3F));
    }
  }
  return out;
}

std::string json_szoveg(std::string_view name) {
  return utf8_e(name) ? std::string(name) : latin2_utf8(name);
}

void lathato_nevek(modell& m) {
  for (std::string& name : m.oszlopok) {
    if (vezerlot_tartalmaz(name) || !utf8_e(name)) name = lathato(name);
  }
}
