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

namespace {
bool ugyanaz(const std::string& input, const std::string& report) {
  std::error_code ec;
  return std::filesystem::equivalent(input, report, ec) && !ec;
}
}  // namespace

int jelentes(const std::string& input, const std::string& report, bool lossless,
             std::string& reason) {
  if (ugyanaz(input, report)) {
    reason = report + ": a jelentes nem lehet maga a bemenet";
    return 1;
  }
  std::string content;
  int read = olvas(input, content, reason);
  if (read != 0) reason = input + ": " + reason;
  std::unique_ptr<std::FILE, zaro> out(std::fopen(report.c_str(), "w"));
  if (!out) {
    reason = report + ": nem hozhato letre";
    return 1;
  }
  if (read != 0) return 1;
  // Every line read is written with a newline, so a last line without one
  // gets one; an empty input adds no line.
  if (!content.empty() && content.back() != '\n') content += '\n';
  content += '\n';
  content += itelet(lossless);
  content += '\n';
  bool written =
      std::fwrite(content.data(), 1, content.size(), out.get()) == content.size();
  bool closed = std::fclose(out.release()) == 0;
  if (written && closed) return 0;
  reason = report + ": irasi hiba, a jelentes nem teljes";
  return 1;
}
