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
  pieces.push_back(levag(text.substr(start)));
}
