/*
 * Makes the verdict and the report around it, in memory or as a file. jelentes_vege supplies the
 * ending for both, so their bytes agree. jelentes first refuses to overwrite its input, then
 * prepares its strings, and only then opens the output.
 */
#include "driver/report.h"

#include <cstdio>
#include <filesystem>

#include "input/file.h"

const char* itelet(bool lossless) {
  return itelet(lossless, false);
}

const char* itelet(bool lossless, bool utf8) {
  if (utf8) return lossless ? "vesztes\xC3\xA9gmentes" : "nem vesztes\xC3\xA9gmentes";
  return lossless ? "vesztes\xE9gmentes" : "nem vesztes\xE9gmentes";
}

std::string jelentes_vege(char last, bool lossless) {
  // An input ending in "A->B" without a newline needs two: one ends that line, the other makes the
  // empty one.
  std::string tail = last == '\n' ? "\n" : "\n\n";
  tail += itelet(lossless);
  tail += '\n';
  return tail;
}

std::string jelentes_szovege(std::string_view input, bool lossless) {
  std::string report(input);
  report += jelentes_vege(input.empty() ? '\n' : input.back(), lossless);
  return report;
}

namespace {
bool ugyanaz(const std::string& input, const std::string& report) {
  std::error_code ec;
  // A comparison that fails counts as different files, so a report that does not exist yet can be
  // created.
  return std::filesystem::equivalent(input, report, ec) && !ec;
}
}  // namespace

int jelentes(const std::string& input, std::string_view content,
             const std::string& report, bool lossless, std::string& reason) {
  if (ugyanaz(input, report)) {
    reason = report + ": a jelentes nem lehet maga a bemenet";
    return 1;
  }
  // Made before the report is created: see jelentes in report.h.
  std::string cannot_create = report + ": nem hozhato letre";
  std::string write_error = report + ": irasi hiba, a jelentes nem teljes";
  const std::string tail =
      jelentes_vege(content.empty() ? '\n' : content.back(), lossless);
  fajl out(std::fopen(report.c_str(), "w"));
  if (!out) {
    // Swapping hands over the prepared text without allocating.
    reason.swap(cannot_create);
    return 1;
  }
  bool written =
      std::fwrite(content.data(), 1, content.size(), out.get()) == content.size();
  written = written && std::fwrite(tail.data(), 1, tail.size(), out.get()) == tail.size();
  // Closing flushes buffered bytes, so a full disk may show only here; it is done even after a
  // failed write.
  bool closed = std::fclose(out.release()) == 0;
  if (written && closed) return 0;
  reason.swap(write_error);
  return 1;
}
