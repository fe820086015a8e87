#include "driver/report.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "input/file.h"

namespace {
struct zaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

const char* itelet(bool lossless) {
  return lossless ? "vesztes\xE9gmentes" : "nem vesztes\xE9gmentes";
}

bool ugyanaz(const std::string& input, const std::string& report) {
  std::error_code ec;
  return std::filesystem::equivalent(input, report, ec) && !ec;
}

int jelentes(const std::string& input, const std::string& report, bool lossless) {
  std::string content, reason;
  int read = olvas(input, content, reason);
  std::FILE* out = std::fopen(report.c_str(), "w");
  if (!out || read != 0) {
    if (out) std::fclose(out);
    return 1;
  }
  // Every line read is written with a newline, so a last line without one
  // gets one; an empty input adds no line.
  if (!content.empty() && content.back() != '\n') content += '\n';
  content += '\n';
  content += itelet(lossless);
  content += '\n';
  bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  bool closed = std::fclose(out) == 0;
  return written && closed ? 0 : 1;
}
