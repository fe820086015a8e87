#include "driver/trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "chase/chase.h"
#include "driver/report.h"
#include "support/model_text.h"

namespace {

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// The trace shows one block per pass the chase made, with one line per merge
// that changed the tableau, and ends with the chase's own verdict.
TEST(Nyomkovet, ShowsThePassesAndMergesOfTheChase) {
  for (const char* name :
       {"ab-bc.txt", "whole-column.txt", "cycle.txt", "three-way.txt"}) {
    std::ifstream file(std::string(EXAMPLES_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();

    ASSERT_EQ(beolvas_szoveg(text.str()), 0);
    hajsza s;
    ASSERT_EQ(elokeszit(s), 0);
    int merges = 0;
    for (std::vector<osszevonas> list; !vege(*s); list.clear()) {
      menet(*s, &list);
      merges += int(list.size());
    }
    bool lossless = ak();

    ASSERT_EQ(beolvas_szoveg(text.str()), 0);
    hajsza t;
    ASSERT_EQ(elokeszit(t), 0);
    std::ostringstream out;
    EXPECT_EQ(nyomkovet(out, *t), lossless) << name;
    const std::string trace = out.str();
    EXPECT_EQ(count(trace, ". menet\n"), menetek(*s)) << name;
    EXPECT_EQ(count(trace, " oszlop: "), merges) << name;
    std::string last = "\n" + std::string(itelet(lossless)) + "\n";
    EXPECT_EQ(trace.substr(trace.size() - last.size()), last) << name;
  }
}

}  // namespace
