// A progress line on standard error for runs that take a while: shown only
// when standard error is a terminal and the run has taken more than a
// second. Time decides only whether it is shown, never what is decided.
#pragma once

#include <chrono>
#include <string>

struct haladas {
  bool terminal = false;
  std::chrono::steady_clock::time_point kezdet;
  size_t hossz = 0;  // length of the line on the screen, 0 when none
};

haladas haladas_kezd();
// Shows "lossless-check: FILE: STEP ..." in place of the last line, when due.
void mutat(haladas& h, const std::string& file, const char* step);
// Erases the line, so that what follows starts on a clean one.
void torol(haladas& h);
