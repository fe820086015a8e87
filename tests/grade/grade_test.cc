// The grader's fields against their definitions on seeded submissions, and
// a table of textbook cases with their exact CSV lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "grade/csv.h"
#include "grade/grade.h"
#include "input/reader.h"
#include "support/brute.h"
#include "support/random_input.h"
#include "support/reference.h"

namespace {

// Grades the submission text against the task text, both read as the
// command reads files, a submission the reader rejects as the command
// grades it.
osztalyzat szovegbol(const std::string& task, const std::string& sub, cel c,
                     const std::string& file = "s") {
  modell t, s;
  std::string hiba;
  EXPECT_EQ(elemez(t, task, "task", hiba, true), 0) << hiba;
  if (elemez(s, sub, file, hiba, true) != 0) return olvashatatlan(file, hiba);
  osztalyzat o;
  EXPECT_EQ(osztalyoz(t, s, c, file, o), 0);
  return o;
}

dontes dontesbe(bool b) {
  return b ? dontes::igen : dontes::nem;
}

// The dependency section of a file's text: what follows its first empty
// line.
std::string fuggosegei(const std::string& text) {
  return text.substr(text.find("\n\n") + 2);
}

// A task over attrs attributes in one schema, and a submission over attrs - 1,
// attrs or attrs + 1 of the same names (A, B, ...), now and then with the
// task's dependencies written out again.
struct par {
  std::string task, sub;
};

par sorsolt(uint32_t seed) {
  const int attrs = 3 + int(seed % 4);
  par p;
  p.task = random_decomposition(seed, attrs, 1, attrs, 7, 2);
  const int own = attrs + (seed % 5 == 0 ? -1 : seed % 5 == 1 ? 1 : 0);
  p.sub = random_decomposition(seed * 31 + 7, own, 2 + int(seed % 3), 3, 0, 1);
  if (own == attrs && seed % 3 == 0) p.sub += fuggosegei(p.task);
  return p;
}

TEST(GradeBrute, FieldsFollowTheirDefinitions) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    const par p = sorsolt(seed);
    modell t, s;
    std::string hiba;
    ASSERT_EQ(elemez(t, p.task, "task", hiba), 0);
    ASSERT_EQ(elemez(s, p.sub, "s", hiba), 0);
    for (cel c : {cel::harmadik, cel::bcnf}) {
      const osztalyzat o = szovegbol(p.task, p.sub, c);
      EXPECT_EQ(o.lefed, dontesbe(s.oszlopok == t.oszlopok));
      if (s.oszlopok != t.oszlopok) {
        EXPECT_EQ(o.vesztesegmentes, dontes::nyitott);
        EXPECT_EQ(o.megorzo, dontes::nyitott);
        EXPECT_EQ(o.legalacsonyabb, 0);
        EXPECT_FALSE(o.megfelel);
        continue;
      }
      // The submission under the task's dependencies: as it covers the
      // task, its sorted names are the task's, so the columns agree.
      modell j;
      ASSERT_EQ(elemez(j, p.sub.substr(0, p.sub.find("\n\n") + 2) + fuggosegei(p.task),
                       "j", hiba),
                0);
      const std::vector<nyers_fd> f = nyers_f(j);
      const std::vector<maszk> rows = nyers_sorok(j);
      const bool lossless = referencia_chase(j).lossless;
      const bool preserving = std::all_of(f.begin(), f.end(), [&](const nyers_fd& d) {
        return nyers_megorzott(f, rows, d.bal, d.jobb);
      });
      int lowest = 4;
      for (maszk r : rows) lowest = std::min(lowest, nyers_forma(f, r));
      EXPECT_EQ(o.vesztesegmentes, dontesbe(lossless));
      EXPECT_EQ(o.megorzo, dontesbe(preserving));
      EXPECT_EQ(o.legalacsonyabb, lowest);
      const bool meets = c == cel::harmadik ? lossless && preserving && lowest >= 3
                                            : lossless && lowest >= 4;
      EXPECT_EQ(o.megfelel, meets);
      EXPECT_EQ(o.indok.empty(), meets) << o.indok;
    }
  }
}

struct eset {
  const char* name;
  std::string task, sub;
  cel goal;
  std::string line;  // the CSV line, its file s
};

const std::string tanar = "A,B,C,D\n\nA->B\nB->C\nA->D\n";

std::vector<eset> esetek() {
  return {
      {"3NF synthesis meets 3nf", tanar, "A,B,D\nB,C\n", cel::harmadik,
       "s,true,true,true,BCNF,true,\r\n"},
      {"transitive dependency kept", tanar, "A,B,C\nA,D\n", cel::harmadik,
       "s,true,true,true,2NF,false,\"R1 (A,B,C) nincs 3NF-ben: B->C\"\r\n"},
      {"lossy join", tanar, "A,B\nB,C,D\n", cel::harmadik,
       "s,true,false,false,1NF,false,nem vesztesegmentes\r\n"},
      {"lost dependency", "A,B,C\n\nA,B->C\nC->B\n", "A,C\nB,C\n", cel::harmadik,
       "s,true,true,false,BCNF,false,\"elveszett fuggoseg: A,B->C\"\r\n"},
      {"BCNF goal does not ask for preservation", "A,B,C\n\nA,B->C\nC->B\n", "A,C\nB,C\n",
       cel::bcnf, "s,true,true,false,BCNF,true,\r\n"},
      {"3NF but not BCNF", "A,B,C\n\nA,B->C\nC->B\n", "A,B,C\n", cel::bcnf,
       "s,true,true,true,3NF,false,\"R1 (A,B,C) nincs BCNF-ben: C->B\"\r\n"},
      {"missing attribute", tanar, "A,B\nB,C\n", cel::harmadik,
       "s,false,,,,false,hianyzik az attributum: D\r\n"},
      {"foreign attribute named with a quote", tanar, "A,B,D\nB,C,\"X\"\n", cel::bcnf,
       "s,false,,,,false,\"idegen attributum: \"\"X\"\"\"\r\n"},
      {"own dependencies equivalent", tanar, "A,B,D\nB,C\n\nA->B,D\nB->C\nA->C\n",
       cel::harmadik, "s,true,true,true,BCNF,true,\r\n"},
      {"own dependencies weaker", tanar, "A,B,D\nB,C\n\nA->B\nB->C\n", cel::harmadik,
       "s,true,true,true,BCNF,false,a fuggosegek nem egyenertekuek a feladatevel: "
       "A->D\r\n"},
      {"unreadable submission", tanar, "A,B\n\nA->Q\n", cel::harmadik,
       "s,,,,,false,\"s:3: ismeretlen attributum: \"\"Q\"\"\"\r\n"},
      {"4NF task", "C,T,B\n\nC->>T\n", "C,T\nC,B\n", cel::bcnf,
       "s,true,true,true,4NF,true,\r\n"},
      {"BCNF but not 4NF", "C,T,B\n\nC->>T\n", "C,T,B\n", cel::bcnf,
       "s,true,true,true,BCNF,true,\r\n"},
  };
}

// Shown by its name where a case fails, not as bytes.
void PrintTo(const eset& e, std::ostream* os) {
  *os << e.name;
}

class GradeCases : public testing::TestWithParam<eset> {};

TEST_P(GradeCases, CsvLine) {
  const eset& e = GetParam();
  EXPECT_EQ(csv_sor(szovegbol(e.task, e.sub, e.goal)), e.line);
}

INSTANTIATE_TEST_SUITE_P(Textbook, GradeCases, testing::ValuesIn(esetek()),
                         [](const testing::TestParamInfo<eset>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name +=
                                 std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
