// Runs the built lossless-gen: the exit status, what it says on standard
// error, and what it leaves in its directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/asan.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;

struct futas {
  int status;
  std::string out, err;
};

// A directory of its own for this test process, emptied.
fs::path munkahely() {
  const fs::path dir =
      fs::temp_directory_path() / ("lossless-gen-e2e-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs lossless-gen with args (words the shell splits), its standard
// output and error into files of work, after the shell's words before.
futas futtat(const fs::path& work, const std::string& args,
             const std::string& before = "") {
  const fs::path out = work / "stdout", err = work / "stderr";
  const std::string cmd = before + std::string(GEN_BIN) + " " + args + " 2>" +
                          err.string() + " >" + out.string();
  const int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fajl_szovege(out.string()),
          fajl_szovege(err.string())};
}

TEST(GenRun, OrdersThatFailWriteNothing) {
  const fs::path work = munkahely();
  struct eset {
    std::string args, reason;
  };
  const eset esetek[] = {
      {"--passes 9 --attributes 3", "a kert feladat nem allithato elo: "},
      {"--attributes 2 --dependencies 3", "a kert feladat nem allithato elo: "},
      {"--lossless --lossy", "kizarja egymast"},
      {"--count 0", "--count erteke"},
      {"--form 5NF", "--form erteke"},
      {"--attributes 65", "--attributes erteke"},
      {"--passes", "--passes erteke"},
      {"--colour", "ismeretlen kapcsolo: --colour"},
      // Impossible on their face: refused with the reason, not after a
      // search that cannot succeed.
      {"--passes 0", "menet nelkul csak egyetlen relaciosemanal"},
      {"--schemas 1 --lossy", "egyetlen relaciosema mindig vesztesegmentes"},
      {"--schemas 1 --passes 2", "menet nelkul all meg: --passes 0"},
      {"--attributes 3 --schemas 4",
       "3 attributumon legfeljebb 3 relaciosema lehet ugy, hogy egyik se"},
      {"--attributes 4 --schemas 7 --dependencies 2", "4 attributumon legfeljebb 6"},
      {"--attributes 3 --schemas 2 --passes 5",
       "2 relaciosema es 3 attributum mellett a tabla-modszer legfeljebb 4 menetet"},
      {"--dependencies 0 --lossless", "fuggosegek nelkul tobb relaciosema"},
      {"--dependencies 0 --passes 2", "fuggosegek nelkul a tabla-modszer az elso menet"},
      {"--dependencies 0 --form 3nf", "a legalacsonyabb normalforma nem lehet 3NF"},
      {"--attributes 2 --dependencies 1 --schemas 1 --form 2NF",
       "a legalacsonyabb normalforma nem lehet 2NF"},
  };
  for (const eset& c : esetek) {
    SCOPED_TRACE(c.args);
    const fs::path out = work / "out";
    const futas r = futtat(work, "--seed 1 " + c.args + " --out " + out.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("lossless-gen: "), std::string::npos);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
    // An empty directory given stays empty, and nothing is left beside it.
    fs::create_directory(out);
    EXPECT_EQ(futtat(work, "--seed 1 " + c.args + " --out " + out.string()).status, 1);
    EXPECT_TRUE(fs::is_empty(out));
    fs::remove(out);
    EXPECT_EQ(tartalma(work).size(), 2u);  // stdout and stderr alone
  }
  const futas r = futtat(work, "--seed 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("hianyzik a --out"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("lossless-gen --help"), std::string::npos) << r.err;
  fs::remove_all(work);
}

TEST(GenRun, TheSeedPrintedMakesTheSetAgain) {
  const fs::path work = munkahely();
  const std::string order = "--count 4 --lossy --passes 2 --form 2NF --out ";
  const futas first = futtat(work, order + (work / "a").string());
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string prefix = "lossless-gen: --seed ";
  ASSERT_EQ(first.err.rfind(prefix, 0), 0u) << first.err;
  const std::string seed =
      first.err.substr(prefix.size(), first.err.size() - prefix.size() - 1);
  const futas again =
      futtat(work, "--seed " + seed + " " + order + (work / "b").string());
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(tartalma(work / "a").size(), 9u);
  EXPECT_EQ(tartalma(work / "a"), tartalma(work / "b"));
  fs::remove_all(work);
}

// Orders at the edge of the reasons above are made.
TEST(GenRun, OrdersJustPossible) {
  const fs::path work = munkahely();
  for (const char* args : {"--passes 0 --schemas 1", "--schemas 1 --lossless --form 2NF",
                           "--attributes 3 --schemas 3 --dependencies 2",
                           "--dependencies 0 --passes 1 --lossy",
                           "--attributes 2 --schemas 2 --dependencies 1 --form bcnf"}) {
    const futas r = futtat(
        work, std::string("--seed 5 ") + args + " --out " + (work / "set").string());
    EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    fs::remove_all(work / "set");
  }
  fs::remove_all(work);
}

// --out DIR/ names DIR, new or empty, as --out DIR does.
TEST(GenRun, DirectoryWithATrailingSlash) {
  const fs::path work = munkahely();
  const futas plain =
      futtat(work, "--seed 3 --count 2 --out " + (work / "plain").string());
  ASSERT_EQ(plain.status, 0) << plain.err;
  const auto want = tartalma((work / "plain").string());
  fs::create_directory(work / "empty");
  fs::create_directory(work / "parent");
  for (const char* dir : {"new/", "empty/", "parent/new//", "./new2/"}) {
    const fs::path out = work / dir;
    const futas r = futtat(work, "--seed 3 --count 2 --out " + out.string());
    EXPECT_EQ(r.status, 0) << dir << ": " << r.err;
    EXPECT_EQ(tartalma(out.string()), want) << dir;
  }
  // Nothing left beside them: the captures, plain, empty, parent, new, new2.
  EXPECT_EQ(tartalma(work.string()).size(), 7u);
  fs::remove_all(work);
}

// --form takes a form as the index writes it or in lower case.
TEST(GenRun, TheFormInEitherCase) {
  const fs::path work = munkahely();
  for (const char* form : {"2NF", "2nf", "2Nf"}) {
    const futas r = futtat(work, std::string("--seed 8 --count 2 --form ") + form +
                                     " --out " + (work / form).string());
    ASSERT_EQ(r.status, 0) << form << ": " << r.err;
  }
  EXPECT_EQ(tartalma((work / "2nf").string()), tartalma((work / "2NF").string()));
  EXPECT_EQ(tartalma((work / "2Nf").string()), tartalma((work / "2NF").string()));
  fs::remove_all(work);
}

// Under every limit on the address space, from one where the search cannot
// start to one that holds the whole set, the run ends with the set written
// or with status 1, the reason and nothing written: never a crash.
TEST(GenRun, EveryMemoryLimitEndsCleanly) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  const fs::path work = munkahely();
  const std::string order =
      "--seed 1 --attributes 30 --schemas 2000 --dependencies 20000 --count 3";
  const futas free = futtat(work, order + " --out " + (work / "free").string());
  ASSERT_EQ(free.status, 0) << free.err;
  int failed = 0, passed = 0;
  for (int kb : {4000, 6000, 10000, 14000, 18000, 30000}) {
    SCOPED_TRACE(kb);
    const fs::path out = work / "set";
    const std::string limit = "ulimit -v " + std::to_string(kb) + "; ";
    if (futtat(work, "--version", limit).status != 0) continue;  // cannot even start
    const futas r = futtat(work, order + " --out " + out.string(), limit);
    ASSERT_TRUE(r.status == 0 || r.status == 1) << r.status << ": " << r.err;
    if (r.status == 0) {
      ++passed;
      EXPECT_EQ(tartalma(out.string()), tartalma((work / "free").string()));
      fs::remove_all(out);
      continue;
    }
    ++failed;
    EXPECT_EQ(r.err.rfind("lossless-gen: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("nem fer"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(tartalma(work.string()).size(), 3u) << "nothing beside the captures and free";
  }
  EXPECT_GT(failed, 0) << "no limit was low enough";
  EXPECT_GT(passed, 0) << "no limit was high enough";
  fs::remove_all(work);
}

// The index's lowest form is the least of the forms in the answer; "?"
// exactly when a form was not decided and every decided one is above 1NF.
// The orders are large enough to leave forms undecided.
TEST(GenRun, TheLowestFormAsTheAnswerDecidesIt) {
  const fs::path work = munkahely();
  int open = 0, decided_past_open = 0;
  for (const char* order : {"--attributes 40 --dependencies 60 --count 5",
                            "--attributes 64 --dependencies 60 --count 5",
                            "--attributes 64 --dependencies 200 --count 5"}) {
    const fs::path out = work / "set";
    const futas r =
        futtat(work, std::string("--seed 1 ") + order + " --out " + out.string());
    ASSERT_EQ(r.status, 0) << order << ": " << r.err;
    std::istringstream index(fajl_szovege((out / "index.csv").string()));
    std::string line;
    std::getline(index, line);
    while (std::getline(index, line)) {
      const std::string file = line.substr(0, line.find(','));
      const std::string lowest =
          line.substr(line.rfind(',') + 1, line.size() - 2 - line.rfind(','));
      const nlohmann::json answer = nlohmann::json::parse(
          fajl_szovege((out / (file.substr(0, file.size() - 4) + ".json")).string()));
      const std::vector<std::string> names{"1NF", "2NF", "3NF", "BCNF", "4NF"};
      int least = 4;
      bool undecided = false;
      for (const auto& nf : answer["normal_forms"]) {
        if (nf["form"].is_null()) {
          undecided = true;
          continue;
        }
        const int f =
            int(std::find(names.begin(), names.end(), nf["form"]) - names.begin());
        least = std::min(least, f);
      }
      const std::string want = undecided && least > 0 ? "?" : names[size_t(least)];
      EXPECT_EQ(lowest, want) << order << " " << file;
      open += undecided;
      decided_past_open += undecided && want != "?";
    }
    fs::remove_all(out);
  }
  EXPECT_GT(open, 0) << "no form was left undecided: the orders are too small";
  EXPECT_GT(decided_past_open, 0) << "no set had a 1NF beside an undecided form";
  fs::remove_all(work);
}

TEST(GenRun, HelpAndVersion) {
  const fs::path work = munkahely();
  const futas help = futtat(work, "--help"), version = futtat(work, "--version");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Hasznalat: lossless-gen [KAPCSOLOK] --out KONYVTAR\n", 0),
            0u);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("lossless-gen ", 0), 0u);
  fs::remove_all(work);
}

}  // namespace
