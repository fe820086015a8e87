// Runs the built lossless-grade: a submission that cannot be read among
// good ones, and a task that cannot be read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct futas {
  int status;
  std::string out;
};

std::string dir() {
  static std::string d = [] {
    char path[] = "/tmp/lossless-grade-XXXXXX";
    return std::string(mkdtemp(path) ? path : "/tmp");
  }();
  return d;
}

std::string put(const std::string& name, const std::string& text) {
  const std::string path = dir() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

futas run(const std::vector<std::string>& args) {
  const std::string out = dir() + "/out";
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen(out.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr))
      _exit(99);
    std::vector<char*> argv{const_cast<char*>(GRADE_BIN)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(GRADE_BIN, argv.data());
    _exit(98);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(out, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(GradeRun, UnreadableSubmissionIsARowAndTheOthersAreGraded) {
  const std::string task = put("task", "A,B,C\n\nA->B\nB->C\n");
  const std::string good = put("good", "A,B\nB,C\n");
  const std::string lossy = put("lossy", "A,C\nB,C\n");
  const std::string none = dir() + "/none";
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
    const futas r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, e.out);
  }
}

TEST(GradeRun, UnreadableTaskFails) {
  const futas r = run({"--goal", "bcnf", dir() + "/none", put("s", "A\n")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}

}  // namespace
