// What a set of exercises must be: the order that the command line gives.
#pragma once

#include <cstdint>
#include <string>

struct rendeles {
  int darab = 1;
  bool van_mag = false;  // without a seed the command draws one
  uint64_t mag = 0;
  int attributumok = 6;
  int semak = 3;
  int fuggosegek = 6;
  int vesztesegmentes = -1;  // 1 lossless, 0 lossy, -1 either
  int menetek = -1;          // passes of the chase, -1 any
  int forma = 0;             // lowest normal form, 1 .. 4 = 1NF .. BCNF, 0 any
  std::string kimenet;       // the directory written
};

// Reads the options of lossless-gen from argv[1 ..] into r. Returns 0, or 1
// with hiba set to the reason: an unknown option, a missing or malformed
// value, one out of range, --lossless with --lossy, or no --out.
int kapcsolok(int argc, char** argv, rendeles& r, std::string& hiba);
// The name of a normal form, 1NF .. BCNF, for form 1 .. 4.
const char* forma_neve(int forma);
