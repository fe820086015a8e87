#include "driver/usage.h"

#include <cstdio>
#include <cstring>

bool sugo(int argc, char** argv, const char* name, const char* usage) {
  if (argc < 2) return false;
  const char* arg = argv[1];
  if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
    std::fputs(usage, stdout);
    return true;
  }
  if (std::strcmp(arg, "--version") == 0) {
    std::printf("%s %s\n", name, LOSSLESS_VERSION);
    return true;
  }
  return false;
}
