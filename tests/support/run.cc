#include "support/run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/file_text.h"

std::string munkamappa() {
  static const std::string dir = [] {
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
  for (const std::string& e : env) {
    const size_t eq = e.find('=');
    if (eq == std::string::npos) {
      unsetenv(e.c_str());
    } else {
      setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
    }
  }
}

}  // namespace

futas parancsot_futtat(const std::string& bin, const std::vector<std::string>& args,
                       const std::vector<std::string>& env) {
  // One pair of files per run, so that tests running at once never share.
  static int runs = 0;
  const std::string stem =
      munkamappa() + "/run-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
  const std::string out = stem + ".out", err = stem + ".err";
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) ||
        !std::freopen(err.c_str(), "w", stderr))
      _exit(99);
    kornyezetet_allit(env);
    std::vector<char*> argv{const_cast<char*>(bin.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    _exit(98);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  futas r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, fajl_szovege(out),
          fajl_szovege(err)};
  unlink(out.c_str());
  unlink(err.c_str());
  return r;
}

bool parancs_kimenete(const std::string& command, std::string& out) {
  std::FILE* p = popen(command.c_str(), "r");
  out.clear();
  char buffer[512];
  while (p && std::fgets(buffer, sizeof buffer, p)) out += buffer;
  const int status = p ? pclose(p) : -1;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return status == 0;
}
