#include "input/file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
struct zaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

int olvas(const std::string& path, std::string& content, std::string& reason) {
  content.clear();
  std::unique_ptr<std::FILE, zaro> f(std::fopen(path.c_str(), "r"));
  if (!f) {
    reason = "nem nyithato meg";
    return 1;
  }
  // Read straight into the string: its size is a guess that the reads correct.
  std::error_code ec;
  size_t guess = std::filesystem::file_size(path, ec);
  size_t have = 0;
  content.resize(ec ? 1 << 16 : guess + 1);
  while (size_t n = std::fread(&content[have], 1, content.size() - have, f.get())) {
    have += n;
    if (have == content.size()) content.resize(2 * have);
  }
  content.resize(have);
  if (std::ferror(f.get())) {
    content.clear();
    reason = errno == EISDIR ? "konyvtar, nem fajl" : "olvasasi hiba";
    return 1;
  }
  return 0;
}
