// The start shared by the commands: --help and --version, then reading the
// input named by the first argument.
#pragma once

#include <string>

#include "chase/chase.h"
#include "input/file.h"

// When the first argument is exactly --help, -h or --version, prints usage
// (or the name and version) to standard output and returns true; the command then
// exits with status 0. Any other command line is left to the command.
bool sugo(int argc, char** argv, const char* name, const char* usage);

// Reads the input at path into the emptied model as beolvas does, but an
// allocation that fails on the way (the file's bytes, its names, its
// dependencies) rejects the input like any other failure. Returns what
// beolvas returns, with hiba set on a failure; for memory 1 and "PATH: a
// bemenet nem fer el a memoriaban", with the model emptied.
// tobbertekuek: whether X->>Y lines are multivalued dependencies.
// tartalom: when given, the bytes read are left there, the input being read
// once (a pipe cannot be read again).
// tablaval: whether the initial tableau is built.
int bemenet(modell& m, const std::string& path, std::string& hiba,
            bool tobbertekuek = false, puffer* tartalom = nullptr, bool tablaval = true);

// How a command reads its input with kezdes.
struct olvasasmod {
  bool tobbertekuek = false;   // X->>Y lines are multivalued dependencies
  bool figyelmeztet = false;   // the reader's warnings go to standard error
  puffer* tartalom = nullptr;  // when given, where the input's bytes are left
  bool csak_itelet = false;    // the verdict alone: no tableau, no chase prepared
};

// Answers --help and --version, or reads the input named by the first
// argument into the model and prepares its chase in s (unless the command
// needs the verdict alone: then s stays empty and the model has no tableau). Returns true
// when the command goes on; otherwise it has printed what it had to (on a failure
// "File-megnyitasi hiba!" on standard output when no argument was given, and
// the reason on standard error) and status is what the command exits with.
// The reader's warnings, when asked for, come before any reason.
bool kezdes(int argc, char** argv, const char* name, const char* usage, modell& m,
            hajsza& s, int& status, const olvasasmod& mod = {});

// What a command does when an allocation fails after its input was read:
// "INPUT: a tabla-modszer nem fer el a memoriaban" on standard error, the
// chase being what asks for memory then, written without allocating.
// Returns the status the command exits with, 1.
int nem_fert_el(int argc, char** argv, const char* name);
