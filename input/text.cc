/*
 * Trims, splits and checks the names and lines that the reader takes in, and turns names and
 * messages into text fit to show. The checks and lathato walk a name one UTF-8 sequence at a time
 * through a shared decoder, which answers 0 where no well-formed sequence starts; each caller
 * decides what such a byte means. Names wholly of printable ASCII skip that walk. Pieces and
 * trimmed texts are views into the caller's bytes, so those bytes must outlive them.
 */
#include "input/text.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool ures_bajt(char c) {
  return c == ' ' || c == '\t';
}

// The length of the well-formed UTF-8 sequence that starts at p[i], of n
// bytes, and its code point; 0 when none starts there.
size_t utf8_hossz(const unsigned char* p, size_t n, size_t i, uint32_t& point) {
  const unsigned c = p[i];
  if (c < 0x80) {
    point = c;
    return 1;
  }
  size_t length;
  uint32_t least;
  if ((c >> 5) == 0x6) {
    length = 2, point = c & 0x1F, least = 0x80;
  } else if ((c >> 4) == 0xE) {
    length = 3, point = c & 0x0F, least = 0x800;
  } else if ((c >> 3) == 0x1E) {
    length = 4, point = c & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // The callers keep i below n, so the subtraction cannot wrap; a sequence cut off by the end of
  // the text counts as malformed.
  if (n - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((p[i + k] & 0xC0) != 0x80) return 0;
    point = point << 6 | (p[i + k] & 0x3F);
  }
  // The bytes C0 80 decode to 0, below the least value 0x80 for two bytes, so this overlong form
  // is refused. Surrogates and values above 0x10FFFF fit the bit pattern too and are ruled out
  // here.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

bool vezerlo(uint32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

const unsigned char* bajtjai(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

void hexa(std::string& out, unsigned char c) {
  static const char hex[] = "0123456789ABCDEF";
  out += "\\x";
  out += hex[c >> 4];
  out += hex[c & 15];
}

// Whether every byte of text is printable ASCII: the names of nearly every
// input, let through without a closer look.
bool nyomtathato(std::string_view text) {
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7F) return false;
  }
  return true;
}

}  // namespace

std::string_view levag(std::string_view text) {
  while (!text.empty() && ures_bajt(text.front())) text.remove_prefix(1);
  while (!text.empty() && ures_bajt(text.back())) text.remove_suffix(1);
  return text;
}

void darabol(std::string_view text, std::vector<std::string_view>& pieces) {
  pieces.clear();
  const char* const base = text.data();
  size_t start = 0;
  // By memchr, which skips long names a word at a time.
  while (const void* at = std::memchr(base + start, ',', text.size() - start)) {
    const size_t end = size_t(static_cast<const char*>(at) - base);
    pieces.push_back(levag(text.substr(start, end - start)));
    start = end + 1;
  }
  // The rest after the last comma is a piece even when empty: "a," leaves start at the text's size
  // and gives "a" and "".
  pieces.push_back(levag(text.substr(start)));
}

bool utf8_e(std::string_view text) {
  if (nyomtathato(text)) return true;
  const unsigned char* p = bajtjai(text);
  uint32_t point;
  for (size_t i = 0; i < text.size();) {
    const size_t length = utf8_hossz(p, text.size(), i, point);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool vezerlot_tartalmaz(std::string_view name) {
  if (nyomtathato(name)) return false;
  const unsigned char* p = bajtjai(name);
  uint32_t point;
  for (size_t i = 0; i < name.size();) {
    const size_t length = utf8_hossz(p, name.size(), i, point);
    if (length == 0) {
      ++i;  // a byte of no sequence: not UTF-8, which utf8_e tells
      continue;
    }
    if (vezerlo(point)) return true;
    i += length;
  }
  return false;
}

std::string lathato(std::string_view name) {
  if (nyomtathato(name)) return std::string(name);
  const unsigned char* p = bajtjai(name);
  std::string out;
  out.reserve(name.size());
  uint32_t point;
  for (size_t i = 0; i < name.size();) {
    size_t length = utf8_hossz(p, name.size(), i, point);
    // A lone byte 0x9B comes out as \x9B, while a lone 0xFF passes unchanged; the well-formed pair
    // C2 85 is U+0085, so both of its bytes are written in hex.
    const bool control = length == 0 ? p[i] >= 0x80 && p[i] <= 0x9F : vezerlo(point);
    if (length == 0) length = 1;
    for (size_t k = 0; k < length; ++k) {
      if (control) {
        hexa(out, p[i + k]);
      } else {
        out += char(p[i + k]);
      }
    }
    i += length;
  }
  return out;
}

std::string idezet(std::string_view name) {
  std::string out = "\"";
  // The limit counts bytes of the name, not characters written. A cut inside a UTF-8 sequence
  // leaves no broken one behind, since its bytes are written in hex.
  for (size_t i = 0; i < name.size() && i < 40; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += char(c);
    } else {
      hexa(out, c);
    }
  }
  out += name.size() > 40 ? "\"..." : "\"";
  return out;
}

std::string formaz(const char* minta, ...) {
  std::va_list args;
  va_start(args, minta);
  std::va_list again;
  // The measuring call below uses up args, so the second pass needs a copy taken before it.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, minta, args);
  va_end(args);
  std::string out(length > 0 ? size_t(length) : 0, '\0');
  // The size passed counts the terminating null, which lands on the string's own terminator;
  // out.size() alone would lose the last character.
  if (length > 0) std::vsnprintf(out.data(), out.size() + 1, minta, again);
  va_end(again);
  return out;
}
