/*
 * Runs programs for tests in three ways: with both outputs caught in files, with the error output
 * on a pseudo-terminal, or as a shell command read through a pipe. The first two fork and share
 * the steps that set the environment and replace the child. Files go to one folder per test
 * process, made on first use.
 */
#include "support/run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/file_text.h"

std::string munkamappa() {
  static const std::string dir = [] {
    // mkdtemp writes the final name into this array, so it cannot be a constant. If it fails, /tmp
    // itself serves.
    char path[] = "/tmp/lossless-test-XXXXXX";
    return std::string(mkdtemp(path) ? path : "/tmp");
  }();
  return dir;
}

std::string fajlba(const std::string& name, const std::string& text) {
  const std::string path = munkamappa() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

namespace {

// In the child: the environment as env asks.
void kornyezetet_allit(const std::vector<std::string>& env) {
  // "NAME=value" sets a variable and a bare "NAME" removes it. The split is at the first equals
  // sign, so a value may hold more of them.
  for (const std::string& e : env) {
    const size_t eq = e.find('=');
    if (eq == std::string::npos) {
      unsetenv(e.c_str());
    } else {
      setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
    }
  }
}

// In a forked child: sets env, then becomes bin with args; exits 98 when
// it cannot.
[[noreturn]] void inditja(const std::string& bin, const std::vector<std::string>& args,
                          const std::vector<std::string>& env) {
  kornyezetet_allit(env);
  std::vector<char*> argv{const_cast<char*>(bin.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(bin.c_str(), argv.data());
  // _exit leaves the output buffers inherited from the parent unflushed, so the test's own text is
  // not written twice.
  _exit(98);
}

}  // namespace

futas parancsot_futtat(const std::string& bin, const std::vector<std::string>& args,
                       const std::vector<std::string>& env) {
  // One pair of files per run, so that tests running at once never share.
  static int runs = 0;
  // The process id separates test processes, the counter the runs within one.
  const std::string stem =
      munkamappa() + "/run-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
  const std::string out = stem + ".out", err = stem + ".err";
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) ||
        !std::freopen(err.c_str(), "w", stderr))
      _exit(99);
    inditja(bin, args, env);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Read only after the wait, when the child has finished writing. A child ended by a signal gives
  // -1.
  futas r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, fajl_szovege(out),
          fajl_szovege(err)};
  unlink(out.c_str());
  unlink(err.c_str());
  return r;
}

std::string terminalon_futtat(const std::string& bin,
                              const std::vector<std::string>& args,
                              const std::vector<std::string>& env,
                              const std::string& want) {
  // O_NOCTTY keeps this from becoming the test's controlling terminal. O_CLOEXEC closes the
  // originals in the new program, while the copies made by dup2 stay open.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return "";
  const int screen = grantpt(terminal) == 0 && unlockpt(terminal) == 0
                         ? open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC)
                         : -1;
  const pid_t pid = screen < 0 ? -1 : fork();
  if (pid == 0) {
    const int none = open("/dev/null", O_WRONLY);
    if (none < 0 || dup2(none, STDOUT_FILENO) < 0 || dup2(screen, STDERR_FILENO) < 0)
      _exit(99);
    inditja(bin, args, env);
  }
  // While the parent held this end open, the read below would not fail when the program ends.
  if (screen >= 0) close(screen);
  std::string shown;
  char buffer[4096];
  while (pid > 0) {
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EIO once the program has ended
    shown.append(buffer, size_t(n));
    // Searches all the text so far, as want may be split between two reads.
    if (shown.find(want) != std::string::npos) {
      kill(pid, SIGTERM);
      break;
    }
  }
  if (pid > 0) waitpid(pid, nullptr, 0);
  close(terminal);
  return shown;
}

bool parancs_kimenete(const std::string& command, std::string& out) {
  std::FILE* p = popen(command.c_str(), "r");
  out.clear();
  char buffer[512];
  while (p && std::fgets(buffer, sizeof buffer, p)) out += buffer;
  // A failed popen gives -1 and so false, with out left empty.
  const int status = p ? pclose(p) : -1;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return status == 0;
}
