// Reading a whole file in a test.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The bytes of the file at path; empty when it cannot be read, which the
// test's comparison then shows.
std::string fajl_szovege(const std::string& path);

// The names and bytes of the files in the folder dir, by name.
std::vector<std::pair<std::string, std::string>> tartalma(const std::string& dir);
