// Runs the built lossless on small inputs and checks status, standard output
// and the report's bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/check_json.h"
#include "input/model.h"
#include "input/reader.h"
#include "support/asan.h"
#include "support/model_text.h"
#include "support/random_input.h"

namespace {

using namespace std::string_literals;

const std::string lossless_verdict = "vesztes\xE9gmentes\n";
const std::string lossy_verdict = "nem vesztes\xE9gmentes\n";
const char* const open_error = "File-megnyitasi hiba!\n";
const char* const report_error = "File-megnyitasi vagy letrehozasi hiba!\n";

std::optional<std::string> contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct result {
  int status;
  std::string out, err;
};

// A file of its own for each capture, as tests may run side by side.
std::string capture_file() {
  char path[] = "/tmp/lossless-capture-XXXXXX";
  int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  return path;
}

// What a child gets besides its arguments.
struct kornyezet {
  rlim_t memory = 0;  // the limit of its address space in bytes, 0 none
  const char* locale = "C";
  int input = -1;  // its standard input when given, else the test's
  int error = -1;  // its standard error when given, else captured
};

// Starts the program with args in k, its standard output (and error) into
// out (and err). The descriptors of k should be close-on-exec: the child
// keeps only its own copies.
pid_t start(const std::string& program, const std::vector<std::string>& args,
            const kornyezet& k, const std::string& out, const std::string& err) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen(out.c_str(), "w", stdout)) _exit(99);
    if (k.error >= 0 ? dup2(k.error, STDERR_FILENO) < 0
                     : !freopen(err.c_str(), "w", stderr))
      _exit(99);
    if (k.input >= 0 && dup2(k.input, STDIN_FILENO) < 0) _exit(95);
    if (setenv("LC_ALL", k.locale, 1) != 0) _exit(96);
    const rlimit limit{k.memory, k.memory};
    if (k.memory > 0 && setrlimit(RLIMIT_AS, &limit) != 0) _exit(97);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(98);
  }
  return pid;
}

// Waits for the child that start started and takes its captures.
result finish(pid_t pid, const std::string& out, const std::string& err) {
  int status = 0;
  waitpid(pid, &status, 0);
  result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, *contents(out),
           contents(err).value_or("")};
  unlink(out.c_str());
  unlink(err.c_str());
  return r;
}

// Runs the program with args under the locale named, capturing standard
// output and error; with its address space limited to memory bytes when
// given.
result run(const std::string& program, const std::vector<std::string>& args,
           rlim_t memory = 0, const char* locale = "C") {
  const std::string out = capture_file(), err = capture_file();
  kornyezet k;
  k.memory = memory;
  k.locale = locale;
  return finish(start(program, args, k, out, err), out, err);
}

struct eset {
  const char* name;
  std::string input;                  // written to IN
  std::vector<std::string> args;      // IN, OUT and DIR stand for paths
  std::optional<std::string> before;  // OUT's contents before the run
  std::string out;                    // expected standard output
  int status;
  std::optional<std::string> report;  // OUT's contents after; none: absent
  bool says_why = false;              // a reason on standard error
};

const std::string example = "A,B\nB,C\n\nB->C\n";

std::vector<eset> esetek() {
  return {
      {"example", example, {"IN", "OUT"}, {}, "", 0, example + "\n" + lossless_verdict},
      {"lossy",
       "A,B\nA,C\n\nB->C\n",
       {"IN", "OUT"},
       {},
       "",
       0,
       "A,B\nA,C\n\nB->C\n\n" + lossy_verdict},
      {"extra arguments ignored",
       example,
       {"IN", "OUT", "x"},
       {},
       "",
       0,
       example + "\n" + lossless_verdict},
      {"no argument", example, {}, {}, open_error, 1, {}},
      {"no report argument", example, {"IN"}, {}, report_error, 1, {}},
      {"missing input", example, {"DIR/none", "OUT"}, {}, "", 1, {}},
      {"directory as input", example, {"DIR", "OUT"}, {}, "", 1, {}},
      {"line without arrow", "A,B\n\nA->B\nA,B\n", {"IN", "OUT"}, {}, "", 1, {}},
      {"unknown attribute", "A,B\n\nA->C\n", {"IN", "OUT"}, {}, "", 1, {}},
      {"failure leaves old report", "A\n\nB\n", {"IN", "OUT"}, "old", "", 1, "old"},
      {"report overwritten",
       example,
       {"IN", "OUT"},
       "old report\nlonger than new\n",
       "",
       0,
       example + "\n" + lossless_verdict},
      {"report is a directory", example, {"IN", "DIR"}, {}, report_error, 1, {}},
      {"report in missing directory",
       example,
       {"IN", "DIR/no/OUT"},
       {},
       report_error,
       1,
       {}},
      {"report on a full disk", example, {"IN", "/dev/full"}, {}, report_error, 1, {}},
      {"report is the input", example, {"IN", "IN"}, {}, report_error, 1, {}},
      {"report is the input by another path",
       example,
       {"IN", "DIR/./in"},
       {},
       report_error,
       1,
       {}},
      {"empty input", "", {"IN", "OUT"}, {}, "", 0, "\n" + lossy_verdict},
      {"no final newline",
       "A,B\nB,C\n\nB->C",
       {"IN", "OUT"},
       {},
       "",
       0,
       example + "\n" + lossless_verdict},
      {"blanks copied",
       "  A , B\t\n B,C \n\n B -> C  \n",
       {"IN", "OUT"},
       {},
       "",
       0,
       "  A , B\t\n B,C \n\n B -> C  \n\n" + lossless_verdict},
      {"report is a hard link to the input",
       example,
       {"IN", "HARDLINK"},
       {},
       report_error,
       1,
       {}},
      {"report is a symbolic link to the input",
       example,
       {"IN", "SYMLINK"},
       {},
       report_error,
       1,
       {}},
      {"input by symbolic link",
       example,
       {"SYMLINK", "OUT"},
       {},
       "",
       0,
       example + "\n" + lossless_verdict},
      {"crlf copied as read",
       "A,B\r\nB,C\r\n\r\nB->C\r\n",
       {"IN", "OUT"},
       {},
       "",
       0,
       "A,B\r\nB,C\r\n\r\nB->C\r\n\n" + lossless_verdict},
  };
}

// A run that succeeds: the report is the input, an empty line and verdict.
eset ok(const char* name, const std::string& input, const std::string& verdict) {
  std::string report = input;
  if (!report.empty() && report.back() != '\n') report += '\n';
  return eset{name, input, {"IN", "OUT"}, {}, "", 0, report + "\n" + verdict};
}

eset rejected(const char* name, const std::string& input) {
  return eset{name, input, {"IN", "OUT"}, {}, "", 1, {}};
}

// Inputs made to break a reader: each must end with its status and report,
// without a crash or a hang.
std::vector<eset> hostile() {
  return {
      ok("only blanks and tabs", " \t\n\t\n \n\t \t", lossy_verdict),
      ok("lone cr", "A,B\rB,C\r\rB->C\r", lossless_verdict),
      ok("nul and high bytes", "A\0B,\xE9\xFF\nA\0B,C\n\nA\0B->\xE9\xFF\n"s,
         lossless_verdict),
      ok("nul splits nothing", "A\0B,C\nA\0X,D\n\nA\0B->D\n"s, lossy_verdict),
      ok("names differ in case", "a,B\nA,b\n\na->b\n", lossy_verdict),
      ok("empty name", ",A\nB,\n\n->A\n", lossless_verdict),
      ok("second arrow ignored", "A,B\nB,C\n\nB->C->A\n", lossless_verdict),
      ok("junk after dependencies", "A,B\nB,C\n\nB->C\n\njunk\x01\n->\n",
         lossless_verdict),
      ok("empty left side, one row", "A\n\n->A\n", lossless_verdict),
      ok("empty left side joins a column", "A,B\nB,C\n\n->A\n", lossless_verdict),
      ok("empty left side elsewhere", "A,B\nC,D\n\n->A\n", lossy_verdict),
      rejected("arrow alone", "A,B\n\n->\n"),
      rejected("empty right side", "A,B\n\nA->\n"),
      rejected("junk as dependency", "A,B\n\n\x01\x02\n"),
  };
}

void PrintTo(const eset& c, std::ostream* os) {
  *os << c.name;
}

class Lossless : public testing::TestWithParam<eset> {};

void check(const eset& c) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr) << c.name;
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  put(in, c.input);
  if (c.before) put(out, *c.before);
  ASSERT_EQ(link(in.c_str(), (dir + "/hardlink").c_str()), 0);
  ASSERT_EQ(symlink(in.c_str(), (dir + "/symlink").c_str()), 0);
  std::vector<std::string> args;
  for (std::string a : c.args) {
    if (a == "IN") a = in;
    if (a == "OUT") a = out;
    if (a == "HARDLINK" || a == "SYMLINK")
      a = dir + "/" + (a == "HARDLINK" ? "hardlink" : "symlink");
    if (a.rfind("DIR", 0) == 0) a = dir + a.substr(3);
    args.push_back(a);
  }

  result r = run(LOSSLESS_BIN, args);
  EXPECT_EQ(r.status, c.status) << c.name;
  EXPECT_EQ(r.out, c.out) << c.name;
  EXPECT_EQ(contents(out), c.report) << c.name;
  EXPECT_EQ(contents(in), c.input) << c.name << ": the input must never change";
  EXPECT_EQ(!r.err.empty(), c.status != 0)
      << c.name << ": a reason exactly when it fails: " << r.err;
  std::filesystem::remove_all(dir);
}

TEST_P(Lossless, Run) {
  check(GetParam());
}

// Built here rather than in a table, so that other tests do not pay for them.
TEST(Lossless, LargeInputs) {
  std::string many_names, many_copies;
  for (int i = 0; i < 100000; ++i) many_names += (i ? ",N" : "N") + std::to_string(i);
  for (int i = 0; i < 10000; ++i) many_copies += "A,B\n";
  check(ok("10 MB name", std::string(10 << 20, 'X') + ",A\nA,B\n\nA->B\n",
           lossless_verdict));
  check(ok("100000 names", many_names + "\nN0\nQ\n\n" + many_names + "->Q\n",
           lossy_verdict));
  check(
      ok("10000 duplicate sub-schemas", many_copies + "B,C\n\nB->C\n", lossless_verdict));
}

INSTANTIATE_TEST_SUITE_P(Hostile, Lossless, testing::ValuesIn(hostile()),
                         [](const auto& info) { return teszt_nev(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Esetek, Lossless, testing::ValuesIn(esetek()),
                         [](const auto& info) { return teszt_nev(info.param.name); });

TEST(Lossless, ShippedExamples) {
  struct {
    const char* file;
    const std::string& verdict;
  } cases[] = {
      {"ab-bc.txt", lossless_verdict},
      {"whole-column.txt", lossless_verdict},
      {"cycle.txt", lossy_verdict},
      {"three-way.txt", lossy_verdict},
  };
  for (const auto& c : cases) {
    std::string in = std::string(EXAMPLES_DIR) + "/" + c.file;
    std::string out = capture_file();
    result r = run(LOSSLESS_BIN, {in, out});
    EXPECT_EQ(r.status, 0) << c.file;
    EXPECT_EQ(contents(out), *contents(in) + "\n" + c.verdict) << c.file;
    unlink(out.c_str());
  }
}

// N sub-schemas of one name each make an N x N tableau.
std::string one_name_rows(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "N" + std::to_string(i) + "\n";
  return text;
}

// A tableau that cannot be had fails as a rejected input does, in every
// command that keeps one: the reason on standard error, and nothing else but
// lossless-check's line for a rejected input. lossless keeps none: it
// decides the input within the same memory.
void fails_for_memory(const std::string& input, rlim_t memory) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  put(in, input);
  const std::string n = std::to_string(std::count(input.begin(), input.end(), '\n'));
  const std::string reason =
      in + ": a tabla nem fer el a memoriaban: " + n + " sor x " + n + " oszlop\n";
  result r = run(TRACE_BIN, {in}, memory);
  EXPECT_EQ(r.status, 1) << memory;
  EXPECT_EQ(r.out, "") << memory;
  EXPECT_EQ(r.err, reason) << memory;
  r = run(LOSSLESS_BIN, {in, out}, memory);
  EXPECT_EQ(r.status, 0) << memory << ": " << r.err;
  EXPECT_EQ(r.out + r.err, "") << memory;
  const std::optional<std::string> report = contents(out);
  ASSERT_TRUE(report) << memory;
  EXPECT_EQ(report->rfind(input + "\nnem vesztes", 0), 0u) << memory;
  r = run(CHECK_BIN, {in}, memory);
  EXPECT_EQ(r.status, 1) << memory;
  EXPECT_EQ(r.out, "Bemenet: " + in + "\nHibas bemenet: " + reason) << memory;
  EXPECT_EQ(r.err, reason) << memory;
  EXPECT_EQ(contents(in), input);
  std::filesystem::remove_all(dir);
}

TEST(Lossless, TableauBeyondTheMachinesMemory) {
  fails_for_memory(one_name_rows(200000), 0);  // 160 GB of cells
}

// Under a limit on the address space the allocations themselves fail: the
// tableau's (4 bytes a cell), or the chase's after it (4 bytes more, for
// up to 65,536 rows).
TEST(Lossless, TableauBeyondTheAddressSpace) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  const std::string input = one_name_rows(4000);  // 16 million cells
  fails_for_memory(input, 40 << 20);
  fails_for_memory(input, 100 << 20);
  result r = run(LOSSLESS_BIN, {"/dev/null", "/dev/null"}, 100 << 20);
  EXPECT_EQ(r.status, 0) << "the limit leaves room for a small run: " << r.err;
}

std::string repeated(const std::string& line, int n) {
  std::string out;
  out.reserve(line.size() * size_t(n));
  for (int i = 0; i < n; ++i) out += line;
  return out;
}

// n pairs of rows that agree on K_i, made to agree on A and B by K_i->A,B,
// then copies of A,B->C, then W->A, which moves one row in A in the first
// pass: in the second, every copy looks the n pairs up in a group table.
std::string group_tables(int n, int copies) {
  std::string rows, deps;
  for (int i = 0; i < n; ++i) {
    const std::string k = "K" + std::to_string(i);
    rows += k + "\n" + k + ",Z" + std::to_string(i) + "\n";
    deps += k + "->A,B\n";
  }
  return rows + "W\nW,A\nB,C\n\n" + deps + repeated("A,B->C\n", copies) + "W->A\n";
}

// Copies of one dependency share its group table: 20,000 of them over
// 1,003 rows take no more than one.
TEST(Memory, CopiesOfADependencyShareItsTable) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  put(in, group_tables(500, 20000));
  const result r = run(LOSSLESS_BIN, {in, out}, 64 << 20);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(*contents(out), group_tables(500, 20000) + "\n" + lossy_verdict);
  std::filesystem::remove_all(dir);
}

// Under every limit on the address space, from one that leaves no room for
// the tableau to one that leaves room for the whole run, each command ends
// either as without a limit or as for a rejected input: status 1 and the
// reason on standard error, never a crash; lossless then writes nothing else
// and leaves no report. Some limits stop the chase itself, past the tableau.
TEST(Memory, EveryLimitEndsCleanly) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  // Fine steps where a command only just starts (where even the exception
  // of a failed allocation may find no memory), coarse ones after.
  std::vector<rlim_t> kilobytes;
  for (rlim_t kb = 4096; kb < 8192; kb += 128) kilobytes.push_back(kb);
  for (rlim_t mb : {8, 10, 12, 16, 24, 32, 48, 64, 96, 128})
    kilobytes.push_back(mb << 10);
  const struct {
    const char* program;
    std::vector<std::string> options;
    std::string input;
  } cases[] = {
      {LOSSLESS_BIN, {}, chain_input(1, 1500, 40, 3000, 3)},
      {TRACE_BIN, {}, chain_input(1, 250, 10, 400, 3)},
      {CHECK_BIN, {}, chain_input(1, 400, 20, 800, 3)},
      {CHECK_BIN, {"--json"}, chain_input(1, 400, 20, 800, 3)},
  };
  for (const auto& c : cases) {
    put(in, c.input);
    std::vector<std::string> args = c.options;
    args.push_back(in);
    if (c.program == std::string(LOSSLESS_BIN)) args.push_back(out);
    std::filesystem::remove(out);
    const result free = run(c.program, args);
    const std::optional<std::string> report = contents(out);
    ASSERT_EQ(free.status, 0) << c.program << ": " << free.err;
    int failed = 0, passed = 0;
    for (rlim_t kb : kilobytes) {
      SCOPED_TRACE(testing::Message() << c.program << " under " << kb << " KB");
      const rlim_t limit = kb << 10;
      if (run(c.program, {"--version"}, limit).status != 0)
        continue;  // cannot even start
      std::filesystem::remove(out);
      const result r = run(c.program, args, limit);
      ASSERT_TRUE(r.status == 0 || r.status == 1)
          << "status " << r.status << ": " << r.err;
      if (r.status == 0) {
        ++passed;
        EXPECT_EQ(r.out, free.out);
        EXPECT_EQ(contents(out), report);
        continue;
      }
      ++failed;
      EXPECT_EQ(r.err.rfind(in + ": ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find("nem fer el a memoriaban"), std::string::npos) << r.err;
      if (c.program == std::string(LOSSLESS_BIN)) {
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(contents(out));
      }
    }
    EXPECT_GT(failed, 0) << c.program << ": no limit was low enough";
    EXPECT_GT(passed, 0) << c.program << ": no limit was high enough";
  }
  std::filesystem::remove_all(dir);
}

// An allocation that fails anywhere past the tableau, in the reader or in
// the chase, ends every command as a rejected input does: status 1 and the
// reason on standard error, never a crash; lossless writes nothing else and
// leaves no report, and lossless-check goes on with the next input. lossless
// keeps no tableau, and decides the second within the limit.
TEST(Memory, EveryCommandFailsAsForARejectedInput) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  const struct {
    const char* name;
    std::string input;
    rlim_t memory;
    bool lossless_fails;
  } cases[] = {
      {"the reader", "A,B\nB,C\n\n" + repeated("B->C\n", 2000000), 40 << 20,
       true},  // 10 MB
      {"the tableau", one_name_rows(4000), 40 << 20, false},
  };
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  const std::string small = std::string(EXAMPLES_DIR) + "/ab-bc.txt";
  for (const auto& c : cases) {
    put(in, c.input);
    result r = run(LOSSLESS_BIN, {in, out}, c.memory);
    if (c.lossless_fails) {
      EXPECT_EQ(r.status, 1) << c.name;
      EXPECT_EQ(r.out, "") << c.name;
      EXPECT_EQ(r.err.rfind(in + ": ", 0), 0u) << c.name << ": " << r.err;
      EXPECT_NE(r.err.find("nem fer el a memoriaban"), std::string::npos) << c.name;
      EXPECT_FALSE(contents(out)) << c.name;
    } else {
      EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
      EXPECT_TRUE(contents(out)) << c.name;
      std::filesystem::remove(out);
    }
    r = run(TRACE_BIN, {in}, c.memory);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_NE(r.err.find("nem fer el a memoriaban"), std::string::npos) << c.name;
    for (bool json : {false, true}) {
      std::vector<std::string> args{in, small};
      if (json) args.insert(args.begin(), "--json");
      r = run(CHECK_BIN, args, c.memory);
      EXPECT_EQ(r.status, 1) << c.name << " " << json;
      EXPECT_EQ(r.err.rfind(in + ": ", 0), 0u) << c.name << ": " << r.err;
      EXPECT_NE(r.err.find("nem fer el a memoriaban"), std::string::npos) << c.name;
      EXPECT_NE(r.out.find(small), std::string::npos)
          << c.name << " " << json << ": the next input is judged";
      if (json) {
        EXPECT_TRUE(nlohmann::json::accept(r.out)) << c.name;
      }
    }
  }
  std::filesystem::remove_all(dir);
}
// An allocation that fails while lossless-check writes an input's part cuts
// that part short, so the run stops there, with the reason, rather than go
// on after output that does not hold together. A name of 8 MB is read and
// judged within the limit, but its copies in the output are not made.
TEST(Memory, CheckStopsWhenAnOutputCannotBeMade) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in";
  const std::string small = std::string(EXAMPLES_DIR) + "/ab-bc.txt";
  put(in, std::string(8 << 20, 'X') + ",A\nA,B\n\nA->B\n");
  for (bool json : {false, true}) {
    std::vector<std::string> args{in, small};
    if (json) args.insert(args.begin(), "--json");
    result r = run(CHECK_BIN, args, 40 << 20);
    EXPECT_EQ(r.status, 1) << json;
    EXPECT_EQ(r.err, in + ": a kimenet nem fer el a memoriaban\n") << json;
    EXPECT_EQ(r.out.find(small), std::string::npos) << json << ": no input after it";
  }
  std::filesystem::remove_all(dir);
}

TEST(Trace, ShowsTheChasePassByPass) {
  for (const char* name : {"ab-bc.txt", "three-way.txt", "course.txt"}) {
    result r = run(TRACE_BIN, {std::string(EXAMPLES_DIR) + "/" + name});
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(r.out, *contents(std::string(TRACES_DIR) + "/" + name)) << name;
  }
}

// lossless reads only functional dependencies: in C->>T the right side is
// ">T", a name no sub-schema holds; the reason says who reads them.
TEST(Lossless, RejectsAMultivaluedDependency) {
  const std::string in = std::string(EXAMPLES_DIR) + "/course.txt";
  result r = run(LOSSLESS_BIN, {in, "/dev/null"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, in + ":4: ismeretlen attributum: \">T\" (X->>Y tobberteku fuggoseg: "
                        "ezeket a lossless-check es a lossless-trace olvassa)\n");
}

// lossless reads its input once: a pipe as /dev/stdin and a FIFO give the
// report that a file with the same bytes gives, one in many reads too.
TEST(Lossless, ReadsAPipeOrAFifoOnce) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out",
                    fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& input :
       {example, std::string("A,B\r\nA,C\r\n\r\nB->C"), std::string(),
        "A,B\nB,C\n\n" + repeated("B->C\n", 40000)}) {
    SCOPED_TRACE(input.substr(0, 20));
    put(in, input);
    ASSERT_EQ(run(LOSSLESS_BIN, {in, out}).status, 0);
    const std::string want = *contents(out);
    for (bool through_fifo : {false, true}) {
      SCOPED_TRACE(through_fifo ? "fifo" : "pipe");
      std::filesystem::remove(out);
      const std::string out_capture = capture_file(), err_capture = capture_file();
      kornyezet k;
      int fds[2] = {-1, -1};
      if (!through_fifo) {
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        k.input = fds[0];
      }
      const pid_t pid = start(LOSSLESS_BIN, {through_fifo ? fifo : "/dev/stdin", out}, k,
                              out_capture, err_capture);
      if (!through_fifo) close(fds[0]);
      // Opening a FIFO waits for its reader: lossless opens it at once.
      const int fd = through_fifo ? open(fifo.c_str(), O_WRONLY | O_CLOEXEC) : fds[1];
      ASSERT_GE(fd, 0);
      EXPECT_EQ(write(fd, input.data(), input.size()), ssize_t(input.size()));
      close(fd);
      const result r = finish(pid, out_capture, err_capture);
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(contents(out), want);
    }
  }
  std::filesystem::remove_all(dir);
}

// With standard error on a terminal lossless-check shows its progress from
// a thread of its own; where the thread cannot start (too little address
// space for its stack), the run goes on without it, and ends as it would.
TEST(Check, GoesOnWhenItsProgressCannotBeShown) {
  if (under_asan) GTEST_SKIP() << asan_reason;
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const int screen = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(screen, 0);
  ASSERT_TRUE(isatty(screen));
  const std::string in = std::string(EXAMPLES_DIR) + "/repair.txt";
  const result free = run(CHECK_BIN, {in});
  ASSERT_EQ(free.status, 0);
  int passed = 0;
  for (rlim_t kb = 5000; kb <= 20000; kb += 1000) {
    SCOPED_TRACE(testing::Message() << kb << " KB");
    if (run(CHECK_BIN, {"--version"}, kb << 10).status != 0) continue;
    kornyezet k;
    k.memory = kb << 10;
    k.error = screen;
    const std::string out = capture_file(), err = capture_file();
    const result r = finish(start(CHECK_BIN, {in}, k, out, err), out, err);
    ASSERT_TRUE(r.status == 0 || r.status == 1) << "status " << r.status;
    if (r.status == 0) {
      ++passed;
      EXPECT_EQ(r.out, free.out);
    }
  }
  EXPECT_GT(passed, 0) << "no limit was high enough";
  close(screen);
  close(terminal);
}

// The reader's warnings go to standard error, each under the input's name
// and line, before a reason when the input is rejected; the run goes on.
// lossless says nothing of them: its report, output and status are as
// they were.
TEST(Warnings, OnStandardErrorAndTheRunGoesOn) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  const std::string empty_name =
      ": figyelmeztetes: ures attributumnev egy relaciosemaban (vesszo a sor vegen, vagy "
      "ket vesszo egymas utan)\n";
  const struct {
    const char* name;
    std::string input, warnings, reason;  // IN stands for the input's path
  } cases[] = {
      {"trailing comma, empty line forgotten", "A,B,\nB,C\nB->C\n",
       "IN:1" + empty_name +
           "IN:3: figyelmeztetes: a relaciosemak kozott \"B->C\" attributum, benne "
           "\"->\": hianyzik az ures sor a fuggosegek elott?\n",
       ""},
      {"the same on later lines", "A,\nB,\nC,,D\n\n",
       "IN:1" + empty_name + "IN: figyelmeztetes: ugyanez meg 2 sorban\n", ""},
      {"empty input", "",
       "IN: figyelmeztetes: a bemenetben nincs egyetlen relaciosema sem\n", ""},
      {"control character and bytes not UTF-8", "A,B\x1B[1m\n\xE9\n",
       "IN:1: figyelmeztetes: vezerlokarakter a(z) \"B\\x1B[1m\" nevben\n"
       "IN:2: figyelmeztetes: a(z) \"\\xE9\" nev nem ervenyes UTF-8\n",
       ""},
      {"rejected", "A,B,\n\nA->C\n", "IN:1" + empty_name,
       "IN:3: ismeretlen attributum: \"C\"\n"},
  };
  const auto with_path = [&](std::string text) {
    for (size_t at = text.find("IN"); at != std::string::npos; at = text.find("IN", at)) {
      text.replace(at, 2, in);
      at += in.size();
    }
    return text;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put(in, c.input);
    const std::string warnings = with_path(c.warnings), reason = with_path(c.reason);
    const int status = reason.empty() ? 0 : 1;
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{TRACE_BIN}, {CHECK_BIN}, {CHECK_BIN, "--json"}}) {
      std::vector<std::string> args(command.begin() + 1, command.end());
      args.push_back(in);
      const result r = run(command[0], args);
      EXPECT_EQ(r.status, status) << command.back();
      EXPECT_EQ(r.err, warnings + reason) << command.back();
      EXPECT_EQ(r.out.find("figyelmeztetes"), std::string::npos) << command.back();
    }
    std::filesystem::remove(out);
    const result r = run(LOSSLESS_BIN, {in, out});
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, reason);
    if (status == 0) {
      ASSERT_TRUE(contents(out));
      EXPECT_EQ(contents(out)->rfind(c.input, 0), 0u) << "the report copies the input";
    } else {
      EXPECT_FALSE(contents(out));
    }
  }
  std::filesystem::remove_all(dir);
}

// A name's control characters reach no terminal: the trace and the
// judgement's text write their bytes as \xNN, a name without them as it
// is; the JSON escapes them as JSON does, and the report copies the input.
TEST(Output, ControlCharactersOfNamesAreEscaped) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, in = dir + "/in", out = dir + "/out";
  const std::string input =
      "A,X\x1B]0;x\x07\n"
      "X\x1B]0;x\x07,C\x9B\xC3\xA1,\xC2\x85\n\n"
      "X\x1B]0;x\x07->C\x9B\xC3\xA1\n";
  put(in, input);
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{TRACE_BIN}, {CHECK_BIN}}) {
    SCOPED_TRACE(command[0]);
    const result r = run(command[0], {in});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char byte : r.out) {
      const unsigned char c = static_cast<unsigned char>(byte);
      EXPECT_FALSE((c < 0x20 && c != '\n') || (c >= 0x7F && c <= 0x9F))
          << "byte " << int(c) << " on standard output";
    }
    EXPECT_NE(r.out.find("X\\x1B]0;x\\x07"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("C\\x9B\xC3\xA1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\\xC2\\x85"), std::string::npos) << r.out;
    for (const char byte : r.err) {
      const unsigned char c = static_cast<unsigned char>(byte);
      EXPECT_FALSE((c < 0x20 && c != '\n') || c >= 0x7F)
          << "byte " << int(c) << " on standard error";
    }
  }
  const result json = run(CHECK_BIN, {"--json", in});
  EXPECT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("X\\u001b]0;x\\u0007"), std::string::npos);
  const result r = run(LOSSLESS_BIN, {in, out});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(contents(out)->substr(0, input.size()), input);
  std::filesystem::remove_all(dir);
}

// The verdict's e-acute follows the locale; nothing else in the trace does.
TEST(Trace, VerdictInTheLocalesEncoding) {
  const std::string in = std::string(EXAMPLES_DIR) + "/three-way.txt";
  const std::string latin = *contents(std::string(TRACES_DIR) + "/three-way.txt");
  std::string utf8 = latin;
  utf8.replace(utf8.rfind('\xE9'), 1, "\xC3\xA9");
  const struct {
    const char* locale;
    const std::string& out;
  } cases[] = {{"C.UTF-8", utf8}, {"POSIX", latin}, {"C", latin}};
  for (const auto& c : cases) {
    result r = run(TRACE_BIN, {in}, 0, c.locale);
    EXPECT_EQ(r.status, 0) << c.locale;
    EXPECT_EQ(r.out, c.out) << c.locale;
  }
}

// The report is a file, not a terminal: its verdict keeps the byte 0xE9.
TEST(Lossless, ReportIgnoresTheLocale) {
  const std::string in = std::string(EXAMPLES_DIR) + "/ab-bc.txt", out = capture_file();
  result r = run(LOSSLESS_BIN, {in, out}, 0, "C.UTF-8");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(contents(out), *contents(in) + "\n" + lossless_verdict);
  unlink(out.c_str());
}

TEST(Trace, InputFailuresAsInLossless) {
  result r = run(TRACE_BIN, {"/nonexistent/input"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err, "");
  r = run(TRACE_BIN, {});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, open_error);
}

// lossless-check reads each input as lossless does and judges the others
// when one is rejected, in order, then fails.
TEST(Check, ARejectedInputAmongGoodOnes) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, bad = dir + "/bad", missing = dir + "/missing";
  put(bad, "A,B\n\nA->C\n");
  const std::string good = std::string(EXAMPLES_DIR) + "/repair.txt";
  const std::string bad_reason = bad + ":3: ismeretlen attributum: \"C\"";
  const std::string missing_reason = missing + ": nem nyithato meg";
  for (const std::string& input : {bad, missing}) {
    result r = run(LOSSLESS_BIN, {input, dir + "/out"});
    EXPECT_EQ(r.err, (input == bad ? bad_reason : missing_reason) + "\n");
  }
  const std::vector<std::string> inputs{good, bad, good, missing};
  result r = run(CHECK_BIN, inputs);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, bad_reason + "\n" + missing_reason + "\n");
  const std::string golden = *contents(std::string(CHECKS_DIR) + "/repair.txt");
  const std::string text = golden.substr(golden.find('\n'));
  EXPECT_EQ(r.out, "Bemenet: " + good + text + "\nBemenet: " + bad +
                       "\nHibas bemenet: " + bad_reason + "\n\nBemenet: " + good + text +
                       "\nBemenet: " + missing + "\nHibas bemenet: " + missing_reason +
                       "\n");

  std::vector<std::string> args{"--json"};
  args.insert(args.end(), inputs.begin(), inputs.end());
  r = run(CHECK_BIN, args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, bad_reason + "\n" + missing_reason + "\n");
  ASSERT_TRUE(nlohmann::json::accept(r.out)) << r.out;
  const nlohmann::json all = nlohmann::json::parse(r.out);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]["file"], good);
  EXPECT_EQ(all[0]["lossless"], false);
  EXPECT_EQ(all[0], all[2]);
  const nlohmann::json none = nlohmann::json::array();
  EXPECT_EQ(all[1],
            nlohmann::json({{"file", bad}, {"warnings", none}, {"error", bad_reason}}));
  EXPECT_EQ(
      all[3],
      nlohmann::json({{"file", missing}, {"warnings", none}, {"error", missing_reason}}));
  std::filesystem::remove_all(dir);
}

const char* const shipped[] = {"ab-bc.txt", "whole-column.txt", "cycle.txt",
                               "three-way.txt", "repair.txt"};

TEST(Check, TextOfTheShippedExamples) {
  for (const char* name : shipped) {
    const std::string in = std::string(EXAMPLES_DIR) + "/" + name;
    const std::string golden = *contents(std::string(CHECKS_DIR) + "/" + name);
    result r = run(CHECK_BIN, {in});
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(r.err, "") << name;
    EXPECT_EQ(r.out, "Bemenet: " + in + golden.substr(golden.find('\n'))) << name;
  }
}

// The command writes each object as it makes it; the objects built in
// memory, for the page, must dump to the same bytes: the shipped examples,
// generated inputs, lossy ones among them, and a rejected one.
TEST(Check, JsonAsBuiltInMemory) {
  char tmpl[] = "/tmp/lossless-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  std::vector<std::string> inputs;
  for (const char* name : shipped)
    inputs.push_back(std::string(EXAMPLES_DIR) + "/" + name);
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    inputs.push_back(dir + "/" + std::to_string(seed));
    put(inputs.back(), random_input(seed, 6, 6, 4, 6));
  }
  inputs.push_back(dir + "/rejected");
  put(inputs.back(), "A,B\n\nA->C\n");
  // Inputs with warnings, one of them rejected.
  inputs.push_back(dir + "/warned");
  put(inputs.back(), "A,B,\nB,\x01C\nB->C\n,\xE9\n");
  inputs.push_back(dir + "/warned-and-rejected");
  put(inputs.back(), "A,,B\nB,C,\n\nA->D\n");
  inputs.push_back(dir + "/empty");
  put(inputs.back(), "");
  std::string want = "[\n";
  int counterexamples = 0;
  for (const std::string& in : inputs) {
    modell m;
    std::string hiba;
    const nlohmann::ordered_json object =
        beolvas(m, in, hiba) == 0 ? ellenorzes_json(m, in) : hibas_json(in, hiba, m);
    counterexamples +=
        object.contains("counterexample") && !object["counterexample"].is_null();
    want += (in == inputs.front() ? "" : ",\n") + object.dump();
  }
  want += "\n]\n";
  EXPECT_GT(counterexamples, 5);
  std::vector<std::string> args{"--json"};
  args.insert(args.end(), inputs.begin(), inputs.end());
  result r = run(CHECK_BIN, args);
  EXPECT_EQ(r.status, 1) << "one input is rejected";
  EXPECT_EQ(r.out, want);
  std::filesystem::remove_all(dir);
}

// The verdict's e-acute follows the locale; the JSON does not.
TEST(Check, VerdictInTheLocalesEncoding) {
  const std::string in = std::string(EXAMPLES_DIR) + "/repair.txt";
  const result latin = run(CHECK_BIN, {in}, 0, "C");
  const result utf8 = run(CHECK_BIN, {in}, 0, "C.UTF-8");
  std::string expected = latin.out;
  expected.replace(expected.find(lossy_verdict), lossy_verdict.size(),
                   "nem vesztes\xC3\xA9gmentes\n");
  EXPECT_EQ(utf8.out, expected);
  EXPECT_EQ(run(CHECK_BIN, {"--json", in}, 0, "C").out,
            run(CHECK_BIN, {"--json", in}, 0, "C.UTF-8").out);
}

// The verdict in the JSON is the verdict of lossless.
TEST(Check, ShippedExamplesAsLosslessJudgesThem) {
  for (const char* name :
       {"ab-bc.txt", "whole-column.txt", "cycle.txt", "three-way.txt", "repair.txt"}) {
    const std::string in = std::string(EXAMPLES_DIR) + "/" + name, out = capture_file();
    ASSERT_EQ(run(LOSSLESS_BIN, {in, out}).status, 0) << name;
    const std::string report = *contents(out);
    const bool lossless = report.compare(report.size() - lossy_verdict.size(),
                                         std::string::npos, lossy_verdict) != 0;
    unlink(out.c_str());
    result r = run(CHECK_BIN, {"--json", in});
    EXPECT_EQ(r.status, 0) << name;
    ASSERT_TRUE(nlohmann::json::accept(r.out)) << name;
    EXPECT_EQ(nlohmann::json::parse(r.out)[0]["lossless"], lossless) << name;
  }
}

TEST(Usage, HelpAndVersionOnlyAsTheFirstArgument) {
  struct {
    const char* program;
    std::vector<std::string> args;
    std::string out;  // the start of standard output
    int status;
  } cases[] = {
      {LOSSLESS_BIN, {"--help"}, "Hasznalat: lossless BEMENET JELENTES\n", 0},
      {LOSSLESS_BIN, {"-h", "x"}, "Hasznalat: lossless BEMENET JELENTES\n", 0},
      {LOSSLESS_BIN, {"--version"}, "lossless 1.0.0\n", 0},
      {TRACE_BIN, {"--help"}, "Hasznalat: lossless-trace BEMENET\n", 0},
      {TRACE_BIN, {"--version"}, "lossless-trace 1.0.0\n", 0},
      {CHECK_BIN, {"--help"}, "Hasznalat: lossless-check [--json] BEMENET...\n", 0},
      {CHECK_BIN, {"--version"}, "lossless-check 1.0.0\n", 0},
      {CHECK_BIN, {}, open_error, 1},
      {CHECK_BIN, {"--json"}, open_error, 1},
      {CHECK_BIN,
       {"--json", "--help"},
       "[\n{\"file\":\"--help\",\"warnings\":[],\"error\"",
       1},
      {LOSSLESS_BIN, {"--helpme"}, "", 1},
      {TRACE_BIN, {"-help"}, "", 1},
  };
  for (const auto& c : cases) {
    result r = run(c.program, c.args);
    const std::string first = c.args.empty() ? "" : c.args[0];
    EXPECT_EQ(r.status, c.status) << c.program << " " << first;
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << c.program << " " << first;
    if (c.out.empty()) {
      EXPECT_EQ(r.out, "");
    }
  }
}

}  // namespace
