/*
 * Compares the report built as a string with the one jelentes writes to disk, then pins its
 * closing lines.
 */
#include "driver/report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/file_text.h"

namespace {

// A failure comes back as its reason in place of the report, so the comparison fails and shows it.
std::string written_report(const std::string& input, bool lossless) {
  char tmpl[] = "/tmp/lossless-report-XXXXXX";
  if (!mkdtemp(tmpl)) return "mkdtemp failed";
  const std::string dir = tmpl;
  std::ofstream(dir + "/in", std::ios::binary) << input;
  std::string reason;
  if (jelentes(dir + "/in", input, dir + "/out", lossless, reason) != 0) return reason;
  const std::string written = fajl_szovege(dir + "/out");
  std::filesystem::remove_all(dir);
  return written;
}

// The page builds the report in memory; it must hold the very bytes that the
// command writes for the same input.
TEST(JelentesSzovege, SameBytesAsTheReportFile) {
  // The explicit length 6 keeps the bytes after the NUL in the last input.
  const std::string inputs[] = {
      "A,B\nB,C\n\nB->C\n",
      "A,B\nB,C\n\nB->C",
      "",
      "\n",
      "A,B\r\nB,C\r\n\r\nB->C\r\n",
      "  A , B\t\n\n",
      std::string("A\0B\n\xE9\n", 6),
  };
  for (const std::string& input : inputs) {
    // The verdict is an argument, so both values can be tried on any input.
    for (bool lossless : {true, false}) {
      EXPECT_EQ(jelentes_szovege(input, lossless), written_report(input, lossless))
          << input;
    }
  }
}

TEST(JelentesSzovege, EndsWithAnEmptyLineAndTheVerdict) {
  // An unfinished last line gets its newline before the empty line; an empty input gets none.
  EXPECT_EQ(jelentes_szovege("A\n\nA->A", true), "A\n\nA->A\n\nvesztes\xE9gmentes\n");
  EXPECT_EQ(jelentes_szovege("", false), "\nnem vesztes\xE9gmentes\n");
}

}  // namespace
