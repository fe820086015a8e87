/*
 * Reads files as raw bytes, and a folder as name and content pairs that a test can compare whole.
 */
#include "support/file_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string fajl_szovege(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::pair<std::string, std::string>> tartalma(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    out.push_back(
        {entry.path().filename().string(), fajl_szovege(entry.path().string())});
  }
  // The directory iterator promises no order, so sorting makes results comparable.
  std::sort(out.begin(), out.end());
  return out;
}
