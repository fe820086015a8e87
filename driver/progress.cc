#include "driver/progress.h"

#include <unistd.h>

#include <cstdio>

haladas haladas_kezd() {
  haladas h;
  h.terminal = isatty(STDERR_FILENO) == 1;
  h.kezdet = std::chrono::steady_clock::now();
  return h;
}

void mutat(haladas& h, const std::string& file, const char* step) {
  if (!h.terminal ||
      std::chrono::steady_clock::now() - h.kezdet < std::chrono::seconds(1)) {
    return;
  }
  const std::string line = "lossless-check: " + file + ": " + step + " ...";
  const size_t blanks = h.hossz > line.size() ? h.hossz - line.size() : 0;
  std::fprintf(stderr, "\r%s%*s", line.c_str(), int(blanks), "");
  std::fflush(stderr);
  h.hossz = line.size();
}

void torol(haladas& h) {
  if (h.hossz == 0) return;
  std::fprintf(stderr, "\r%*s\r", int(h.hossz), "");
  std::fflush(stderr);
  h.hossz = 0;
}
