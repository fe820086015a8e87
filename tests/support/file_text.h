// Reading a whole file in a test.
#pragma once

#include <string>

// The bytes of the file at path; empty when it cannot be read, which the
// test's comparison then shows.
std::string fajl_szovege(const std::string& path);
