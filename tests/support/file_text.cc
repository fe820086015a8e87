#include "support/file_text.h"

#include <fstream>
#include <sstream>

std::string fajl_szovege(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
