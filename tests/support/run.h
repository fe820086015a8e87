// Running a command of this toolset in a test: its files in a folder of the
// test program's own, its standard output and error caught, its status.
#pragma once

#include <string>
#include <vector>

struct futas {
  int status;  // the exit status; -1 when a signal ended it
  std::string out, err;
};

// A folder under /tmp made once for this test program.
std::string munkamappa();

// Writes text to the file name in munkamappa(); returns its path.
std::string fajlba(const std::string& name, const std::string& text);

// Runs bin with args. Each entry of env is "NAME=value", set for the run,
// or a bare "NAME", unset for it.
futas parancsot_futtat(const std::string& bin, const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {});

// Runs bin with args and env as parancsot_futtat does, its standard output
// thrown away and its standard error a terminal of the test's own, until the
// terminal shows want (the run is then stopped) or the program ends; returns
// what the terminal showed, empty when no terminal could be made.
std::string terminalon_futtat(const std::string& bin,
                              const std::vector<std::string>& args,
                              const std::vector<std::string>& env,
                              const std::string& want);

// What a command's standard output says when it succeeds (the last line
// end dropped), and whether it did; for the scripts that fetch data, whose
// output is the folder or the reason it is not there.
bool parancs_kimenete(const std::string& command, std::string& out);
