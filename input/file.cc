#include "input/file.h"

#include <cerrno>
#include <cstdio>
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
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
    content.append(buffer, n);
  if (std::ferror(f.get())) {
    content.clear();
    reason = errno == EISDIR ? "konyvtar, nem fajl" : "olvasasi hiba";
    return 1;
  }
  return 0;
}
