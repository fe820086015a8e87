// Runs the built lossless-grade: a submission that cannot be read among
// good ones, a task that cannot be read or holds nothing, the goal's
// spelling, and the reader's warnings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>
#include "support/file_text.h"
#include "support/run.h"

namespace {

TEST(GradeRun, UnreadableSubmissionIsARowAndTheOthersAreGraded) {
  const std::string task = fajlba("task", "A,B,C\n\nA->B\nB->C\n");
  const std::string good = fajlba("good", "A,B\nB,C\n");
  const std::string lossy = fajlba("lossy", "A,C\nB,C\n");
  const std::string none = munkamappa() + "/none";
  struct eset {
    std::vector<std::string> options;
    std::string out;
  };
  const std::vector<eset> esetek{
      {{"--goal", "3nf"},
       "file,covers,lossless,preserving,lowest,meets,reason\r\n" + good +
           ",true,true,true,BCNF,true,\r\n" + none + ",,,,,false," + none +
           ": nem nyithato meg\r\n" + lossy +
           ",true,false,false,BCNF,false,nem vesztesegmentes\r\n"},
      {{"--json", "--goal", "bcnf"},
       "[\n{\"file\":\"" + good +
           "\",\"covers\":true,\"lossless\":true,\"preserving\":true,\"lowest\":"
           "\"BCNF\",\"meets\":true,\"reason\":null},\n{\"file\":\"" +
           none +
           "\",\"covers\":null,\"lossless\":null,\"preserving\":null,\"lowest\":null,"
           "\"meets\":false,\"reason\":\"" +
           none + ": nem nyithato meg\"},\n{\"file\":\"" + lossy +
           "\",\"covers\":true,\"lossless\":false,\"preserving\":false,\"lowest\":"
           "\"BCNF\",\"meets\":false,\"reason\":\"nem vesztesegmentes\"}\n]\n"},
  };
  for (const eset& e : esetek) {
    std::vector<std::string> args = e.options;
    for (const std::string& file : {task, good, none, lossy}) args.push_back(file);
    const futas r = parancsot_futtat(GRADE_BIN, args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, e.out);
  }
}

// A task that cannot be read, or that holds no sub-schema, ends the run
// before any row, with the reason.
TEST(GradeRun, UnreadableTaskFails) {
  const std::string none = munkamappa() + "/none", empty = fajlba("empty", ""),
                    blank = fajlba("blank", " \n\t\n\n");
  const struct {
    std::string task, err;
  } cases[] = {
      {none, none + ": nem nyithato meg\n"},
      {munkamappa(), munkamappa() + ": konyvtar, nem fajl\n"},
      {empty, empty + ": a feladatnak nincs relaciosemaja, nincs mihez merni\n"},
      {blank, blank + ": a feladatnak nincs relaciosemaja, nincs mihez merni\n"},
  };
  for (const auto& c : cases) {
    for (const char* json : {"--goal", "--json"}) {
      std::vector<std::string> args{"--goal", "bcnf", c.task, fajlba("s", "A\n")};
      if (json == std::string("--json")) args.insert(args.begin(), json);
      const futas r = parancsot_futtat(GRADE_BIN, args);
      EXPECT_EQ(r.status, 1) << c.task;
      EXPECT_EQ(r.out, "") << c.task;
      EXPECT_EQ(r.err, c.err) << c.task;
    }
  }
}

// A submission that leaves an attribute out while its dependencies name
// it is read as far as its sub-schemas: it does not cover the task.
TEST(GradeRun, DependenciesNamingAMissingAttribute) {
  const std::string task = fajlba("task", "A,B,C,D\n\nA->B\nB->C\nC->D\n");
  const struct {
    const char* name;
    std::string submission, row;
  } cases[] = {
      {"its dependencies name it", "A,B\nB,C\n\nA->B\nB->C\nC->D\n",
       ",false,,,,false,hianyzik az attributum: D\r\n"},
      {"its sub-schemas alone", "A,B\nB,C\n",
       ",false,,,,false,hianyzik az attributum: D\r\n"},
      {"two left out", "A,B\n\nB->C\nC->D\n",
       ",false,,,,false,hianyzik az attributum: C\r\n"},
      {"a name of no schema at all", "A,B\nB,C\nC,D\n\nA->X\n",
       ",,,,,false,\"SUB:5: ismeretlen attributum: \"\"X\"\"\"\r\n"},
      {"a line without the arrow", "A,B\nB,C\n\nA\n",
       ",,,,,false,\"SUB:4: hianyzik a \"\"->\"\"\"\r\n"},
  };
  for (const auto& c : cases) {
    const std::string sub = fajlba("sub", c.submission);
    const futas r = parancsot_futtat(GRADE_BIN, {"--goal", "3nf", task, sub});
    EXPECT_EQ(r.status, 0) << c.name;
    std::string row = c.row;
    if (row.find("SUB") != std::string::npos) row.replace(row.find("SUB"), 3, sub);
    EXPECT_EQ(r.out,
              "file,covers,lossless,preserving,lowest,meets,reason\r\n" + sub + row)
        << c.name;
  }
}

// The goal is named as the forms are written in the rows, or in lower case.
TEST(GradeRun, TheGoalInEitherCase) {
  const std::string task = fajlba("task", "A,B,C\n\nA->B\nB->C\n");
  const std::string sub = fajlba("sub", "A,B\nB,C\n");
  for (const char* goal : {"3nf", "bcnf"}) {
    const futas want = parancsot_futtat(GRADE_BIN, {"--goal", goal, task, sub});
    ASSERT_EQ(want.status, 0) << goal;
    std::string upper = goal, mixed = goal;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    mixed[0] = char(std::toupper(static_cast<unsigned char>(mixed[0])));
    for (const std::string& spelled : {upper, mixed}) {
      const futas r = parancsot_futtat(GRADE_BIN, {"--goal", spelled, task, sub});
      EXPECT_EQ(r.status, 0) << spelled;
      EXPECT_EQ(r.out, want.out) << spelled;
    }
  }
  const futas r = parancsot_futtat(GRADE_BIN, {"--goal", "4nf", task, sub});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "lossless-grade: ismeretlen cel: 4nf (3nf vagy bcnf)\n");
}

// What the reader notices in the task and in each submission goes to
// standard error, each under its file's name; the rows are as without it.
TEST(GradeRun, WarningsOnStandardError) {
  const std::string task = fajlba("task", "A,B,C,\n\nA->B\nB->C\n");
  const std::string sub = fajlba("sub", "A,B,\nB,C\nA->B\n");
  const futas r = parancsot_futtat(GRADE_BIN, {"--goal", "bcnf", task, sub});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            task +
                ":1: figyelmeztetes: ures attributumnev egy relaciosemaban (vesszo "
                "a sor vegen, vagy ket vesszo egymas utan)\n" +
                sub +
                ":1: figyelmeztetes: ures attributumnev egy relaciosemaban (vesszo "
                "a sor vegen, vagy ket vesszo egymas utan)\n" +
                sub +
                ":3: figyelmeztetes: a relaciosemak kozott \"A->B\" attributum, "
                "benne \"->\": hianyzik az ures sor a fuggosegek elott?\n");
  EXPECT_EQ(r.out.find("figyelmeztetes"), std::string::npos);
}

}  // namespace
