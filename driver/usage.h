// The start shared by the commands: --help and --version, then reading the
// input named by the first argument.
#pragma once

#include "chase/chase.h"

// When the first argument is exactly --help, -h or --version, prints usage
// (or the name and version) to standard output and returns true; the command then
// exits with status 0. Any other command line is left to the command.
bool sugo(int argc, char** argv, const char* name, const char* usage);

// Answers --help and --version, or reads the input named by the first
// argument into the model and prepares its chase in s. Returns true when the
// command goes on; otherwise it has printed what it had to (on a failure
// "File-megnyitasi hiba!" on standard output when no argument was given, and
// the reason on standard error) and status is what the command exits with.
bool kezdes(int argc, char** argv, const char* name, const char* usage, hajsza& s,
            int& status);
