#include "driver/trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chase/chase.h"
#include "driver/report.h"
#include "input/names.h"
#include "support/file_text.h"
#include "support/model_text.h"
#include "support/random_input.h"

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
    const std::string text = fajl_szovege(std::string(EXAMPLES_DIR) + "/" + name);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, text), 0);
    hajsza s;
    std::string hiba;
    ASSERT_EQ(elokeszit(s, m, hiba), 0);
    int merges = 0;
    for (std::vector<osszevonas> list; !vege(*s); list.clear()) {
      menet(*s, &list);
      merges += int(list.size());
    }
    bool lossless = ak(m.tabla);

    modell again;
    ASSERT_EQ(beolvas_szoveg(again, text), 0);
    hajsza t;
    ASSERT_EQ(elokeszit(t, again, hiba), 0);
    std::ostringstream out;
    EXPECT_EQ(nyomkovet(out, again, *t), lossless) << name;
    const std::string trace = out.str();
    EXPECT_EQ(count(trace, ". menet\n"), menetek(*s)) << name;
    EXPECT_EQ(count(trace, " oszlop: "), merges) << name;
    std::string last = "\n" + std::string(itelet(lossless)) + "\n";
    EXPECT_EQ(trace.substr(trace.size() - last.size()), last) << name;
  }
}

// The trace and the report of an input, read with the name index under the
// key k0, k1 and chased with keys placed in the group tables by mag.
std::string bytes_of(const std::string& text, uint64_t k0, uint64_t k1, uint64_t mag,
                     int key_bits) {
  nevkulcs(k0, k1);
  modell m;
  std::string hiba;
  if (beolvas_szoveg(m, text, &hiba) != 0) return "rejected: " + hiba;
  beallitas b;
  b.mag = mag;
  b.kulcs_bitek = key_bits;
  hajsza s;
  if (elokeszit(s, m, hiba, b) != 0) return "no room";
  std::ostringstream out;
  const bool lossless = nyomkovet(out, m, *s);
  return out.str() + jelentes_szovege(text, lossless);
}

// The input with each dependency of several left-hand names written again
// with every other payload name on the right: dependencies with one left
// side and other right-hand columns, which share a group table but not the
// rows covered.
std::string one_left_many_rights(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    out += line + "\n";
    const size_t arrow = line.find("->");
    if (arrow == std::string::npos || line.find(',') > arrow) continue;
    for (int p = 0; p < 5; ++p)
      out += line.substr(0, arrow) + "->P" + std::to_string(p) + "\n";
  }
  return out;
}

// Neither the key of the name index nor what places keys in the group
// tables changes a byte of what the tools write: not even which two rows a
// merge line names. The inputs have left sides whose ids fit side by side
// and wider ones.
TEST(Nyomkovet, TheSameBytesUnderEveryKey) {
  std::vector<std::string> inputs;
  for (const char* name :
       {"ab-bc.txt", "whole-column.txt", "cycle.txt", "three-way.txt", "repair.txt"}) {
    inputs.push_back(fajl_szovege(std::string(EXAMPLES_DIR) + "/" + name));
  }
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    inputs.push_back(chain_input(seed, 8 + int(seed), 4, 12, 3));
    inputs.push_back(chain_input(seed, 40 + int(seed), 6, 30, 6));
    inputs.push_back(one_left_many_rights(chain_input(seed, 30 + int(seed), 5, 25, 3)));
  }
  for (const std::string& text : inputs) {
    // Keys cut to 4 bits, too, where many meet in a table at places that
    // mag decides.
    for (int key_bits : {-1, 4}) {
      const std::string want = bytes_of(text, 1, 2, 1, key_bits);
      for (uint64_t key = 3; key < 3 + 6; ++key) {
        const uint64_t k0 = key * 0x9E3779B97F4A7C15ull,
                       k1 = ~key * 0xC2B2AE3D27D4EB4Full;
        ASSERT_EQ(bytes_of(text, k0, k1, k0 ^ k1, key_bits), want) << text;
      }
    }
  }
}

}  // namespace
