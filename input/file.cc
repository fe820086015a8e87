#include "input/file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

int olvas(const std::string& path, std::string& content, std::string& reason) {
  content.clear();
  fajl f(std::fopen(path.c_str(), "r"));
  if (!f) {
    reason = "nem nyithato meg";
    return 1;
  }
  // Read straight into the buffer, sized by the file's size when it has one;
  // whatever follows (a file that grew, a pipe) comes in blocks.
  std::error_code ec;
  const size_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > 0) {
    content.resize(size);
    content.resize(std::fread(content.data(), 1, size, f.get()));
  }
  char buffer[1 << 16];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, f.get()))
    content.append(buffer, n);
  if (std::ferror(f.get())) {
    content.clear();
    reason = errno == EISDIR ? "konyvtar, nem fajl" : "olvasasi hiba";
    return 1;
  }
  return 0;
}
