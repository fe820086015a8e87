#include "input/file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

const char* olvasas_oka() {
  return errno == EISDIR ? "konyvtar, nem fajl" : "olvasasi hiba";
}

int olvas(const std::string& path, puffer& content, std::string& reason) {
  content = puffer{};
  fajl f(std::fopen(path.c_str(), "r"));
  if (!f) {
    reason = nyitas_oka();
    return 1;
  }
  // Room for the file's size when it has one, and one byte more, so that
  // the read that finds the end need not grow the buffer; a file that grew,
  // or a pipe, gets twice the room each time it fills it.
  std::error_code ec;
  const size_t size = std::filesystem::file_size(path, ec);
  size_t room = ec ? size_t(1) << 16 : size + 1;
  content.adat.reset(new char[room]);
  while (size_t n = std::fread(content.adat.get() + content.meret, 1,
                               room - content.meret, f.get())) {
    content.meret += n;
    if (content.meret < room) continue;
    std::unique_ptr<char[]> larger(new char[2 * room]);
    std::memcpy(larger.get(), content.adat.get(), content.meret);
    content.adat = std::move(larger);
    room *= 2;
  }
  if (std::ferror(f.get())) {
    content = puffer{};
    reason = olvasas_oka();
    return 1;
  }
  return 0;
}
