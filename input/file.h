// File streams: a C stream that closes itself, and whole-file reading.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

struct zaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
// A stream closed when it goes out of scope; release() it to check fclose.
using fajl = std::unique_ptr<std::FILE, zaro>;

// A file's bytes in memory that was not cleared before they were read in.
struct puffer {
  std::unique_ptr<char[]> adat;
  size_t meret = 0;
};

inline std::string_view szovege(const puffer& p) {
  return std::string_view(p.adat.get(), p.meret);
}

// Why a file could not be opened, and why a read from an open one failed
// (errno as the read left it), worded alike by every reader of files.
inline const char* nyitas_oka() {
  return "nem nyithato meg";
}
const char* olvasas_oka();

// Reads the file at path into content. Returns 0, or 1 with reason set when
// the file cannot be opened or a read fails (a directory fails here too,
// rather than reading as an empty file).
int olvas(const std::string& path, puffer& content, std::string& reason);
