// The chase with multivalued dependencies: textbook cases as a table, and
// on inputs without them the same verdict and final tableau as the plain
// chase, whatever the order of its merges.
#include "chase/mvd.h"

#include <gtest/gtest.h>

#include <string>

#include "input/reader.h"
#include "support/model_text.h"
#include "support/random_input.h"
#include "support/reference.h"

namespace {

int olvas(modell& m, const std::string& text) {
  std::string hiba;
  return elemez(m, text, "be", hiba, true);
}

struct eset {
  const char* name;
  const char* text;
  int lossless;  // 1, 0, or -1: not decided
  int passes;
  int rows;  // in the final tableau
};

const eset esetek[] = {
    {"a course: teachers and books apart", "C,T\nC,B\n\nC->>T\n", 1, 1, 4},
    {"the other side of the same split", "C,T\nC,B\n\nC->>B\n", 1, 1, 4},
    {"split on the wrong attribute", "C,T\nT,B\n\nC->>T\n", 0, 1, 2},
    {"an MVD and an FD", "A,B\nA,C\n\nA->>B\nC->B\n", 1, 1, 4},
    {"trivial MVDs change nothing", "A,B\nB,C\n\nA->>A\nB->>A,C\n", 0, 1, 2},
    {"a complete row before any pass", "A,B,C\nA\n\nA->>B\n", 1, 0, 2},
};

class TobbChase : public testing::TestWithParam<eset> {};

TEST_P(TobbChase, AsByHand) {
  const eset& e = GetParam();
  modell m;
  ASSERT_EQ(olvas(m, e.text), 0);
  tobb_allapot s;
  tobb_kezd(s, m);
  tobb_feldolgoz(s);
  EXPECT_EQ(s.tullepte ? -1 : tobb_teljes_sor(s) >= 0 ? 1 : 0, e.lossless);
  EXPECT_EQ(s.menetek, e.passes);
  EXPECT_EQ(int(s.sorok.size()), e.rows);
}

INSTANTIATE_TEST_SUITE_P(Esetek, TobbChase, testing::ValuesIn(esetek),
                         [](const auto& info) { return teszt_nev(info.param.name); });

// X ->> one of n pairs each: the rows double at every pair, past the limit.
TEST(TobbChase, BlowUpStopsAtItsLimit) {
  std::string rows, deps;
  for (int i = 0; i < 12; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    rows += "K," + a + "\nK," + b + "\n";
    deps += "K->>" + a + "\n";
  }
  modell m;
  ASSERT_EQ(olvas(m, rows + "\n" + deps), 0);
  tobb_allapot s;
  tobb_korlat k;
  k.sorok = 500;
  tobb_kezd(s, m, k);
  tobb_feldolgoz(s);
  EXPECT_TRUE(s.tullepte);
  EXPECT_LE(s.sorok.size(), k.sorok + 1);
  EXPECT_EQ(tobb_teljes_sor(s), -1);
}

TEST(TobbChase, WithoutMvdsAsThePlainChase) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    modell m;
    if (olvas(m, random_input(seed, 6, 7, 4, 8)) != 0) continue;
    const referencia want = referencia_chase(m);
    tobb_allapot s;
    tobb_kezd(s, m);
    tobb_feldolgoz(s);
    EXPECT_EQ(tobb_teljes_sor(s) >= 0, want.lossless) << seed;
    if (want.lossless) continue;  // it may stop a pass earlier or later
    tablazat t;
    tobb_tabla(s, t);
    modell final = m;
    final.tabla = t;
    EXPECT_EQ(modell_tabla(final),
              want.after.empty() ? modell_tabla(m) : want.after.back())
        << seed;
  }
}

}  // namespace
