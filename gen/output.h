// What lossless-gen writes: each exercise's file and its answer, and the
// index of the set, made in memory first, then put in place at once, so
// that a run that fails leaves nothing behind.
#pragma once

#include <string>
#include <vector>

#include "gen/search.h"

// One file of the set: its name within the directory and its bytes.
struct kimeneti_fajl {
  std::string nev;
  std::string tartalom;
};

// The files of the set: NNN.txt and NNN.json for each exercise, then
// index.csv. The answer NNN.json is the object that lossless-check --json
// gives for NNN.txt run in the directory (its "file" is "NNN.txt"), and a
// newline. Returns 0, or 1 with hiba set when a judgement cannot have its
// memory.
int fajlok(const std::vector<talalat>& t, std::vector<kimeneti_fajl>& ki,
           std::string& hiba);
// The index, RFC 4180 with CRLF line ends: a header line, then per exercise
// file,attributes,schemas,dependencies,lossless,passes,lowest.
std::string index_csv(const std::vector<talalat>& t);
// Writes the files into a new directory beside dir, then renames it to dir,
// which must not exist or be empty. Returns 0, or 1 with hiba set; nothing
// is left behind then.
int kiir(const std::string& dir, const std::vector<kimeneti_fajl>& fajlok,
         std::string& hiba);
