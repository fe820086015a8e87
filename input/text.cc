#include "input/text.h"

#include <cstring>

namespace {
bool ures_bajt(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

std::string_view levag(std::string_view text) {
  while (!text.empty() && ures_bajt(text.front())) text.remove_prefix(1);
  while (!text.empty() && ures_bajt(text.back())) text.remove_suffix(1);
  return text;
}

std::string delws(std::string_view text) {
  return std::string(levag(text));
}

std::vector<std::string_view> darabol(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> pieces;
  darabol(text, sep, pieces);
  return pieces;
}

void darabol(std::string_view text, std::string_view sep,
             std::vector<std::string_view>& pieces) {
  pieces.clear();
  size_t start = 0;
  if (sep.size() == 1) {  // the common case, by memchr
    const char* const base = text.data();
    while (const void* at = std::memchr(base + start, sep[0], text.size() - start)) {
      const size_t end = size_t(static_cast<const char*>(at) - base);
      pieces.push_back(levag(text.substr(start, end - start)));
      start = end + 1;
    }
  } else if (!sep.empty()) {
    for (size_t at = text.find(sep); at != std::string_view::npos;
         at = text.find(sep, start)) {
      pieces.push_back(levag(text.substr(start, at - start)));
      start = at + sep.size();
    }
  }
  pieces.push_back(levag(text.substr(start)));
}

std::vector<std::string> explode(std::string_view text, std::string_view sep) {
  std::vector<std::string> pieces;
  for (std::string_view piece : darabol(text, sep)) pieces.emplace_back(piece);
  return pieces;
}
