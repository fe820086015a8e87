// Runs the built lossless-gen: the exit status, what it says on standard
// error, and what it leaves in its directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
// output and error into files of work.
futas futtat(const fs::path& work, const std::string& args) {
  const fs::path out = work / "stdout", err = work / "stderr";
  const std::string cmd =
      std::string(GEN_BIN) + " " + args + " 2>" + err.string() + " >" + out.string();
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
