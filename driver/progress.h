// A progress line on standard error for runs that take a while: shown only
// when standard error is a terminal and the run has taken more than a
// second, and kept up to date by a watcher thread even while one step runs
// long. Time decides only what is shown, never what is decided.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct haladas {
  const char* parancs = "lossless-check";  // the command the line names
  bool terminal = false;
  std::chrono::steady_clock::time_point kezdet;
  std::mutex zar;  // guards what follows, and standard error
  std::condition_variable jel;
  std::string sor;   // the line to show, empty for none
  size_t hossz = 0;  // the length of the line on the screen, 0 for none
  bool vege = false;
  std::thread figyelo;
  // The watcher stopped however the run ends, an exception too: a thread
  // still joinable when it is destroyed would end the program.
  ~haladas();
};

// Starts the watcher when standard error is a terminal; without one when
// the thread cannot be started, the run then showing no progress.
void haladas_indit(haladas& h);
// From now on the line is "COMMAND: FILE: STEP ...".
void mutat(haladas& h, const std::string& file, const char* step);
// Rows read between two updates of the line by a reader that counts rows:
// an update costs a lock and a string, a row far less.
constexpr size_t sorlepes = 65536;
// The step of a reader that has read kesz rows, of about becsles when that
// is known cheaply (0 when not, or when kesz is past it): "olvasas N sor",
// or "olvasas N/~M sor", the ~ marking an estimate.
std::string olvasott_sorok(size_t kesz, size_t becsles);
// Erases the line and shows none until the next mutat, so that output can
// follow on a clean screen.
void torol(haladas& h);
// Erases the line and stops the watcher.
void haladas_vege(haladas& h);
