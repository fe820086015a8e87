// The --help and --version answers shared by the commands.
#pragma once

// When the first argument is exactly --help, -h or --version, prints usage
// (or the name and version) to standard output and returns true; the command then
// exits with status 0. Any other command line is left to the command.
bool sugo(int argc, char** argv, const char* name, const char* usage);
