// Test helpers: read a model from a text, and write a model as short text.
#pragma once

#include <string>

#include "input/model.h"

// Reads text into m as the contents of a file named "be"; returns the
// reader's result, with its reason in hiba when given.
int beolvas_szoveg(modell& m, const std::string& text, std::string* hiba = nullptr);

// m, compactly: "A,B,C|A B;B C|B->C" (columns, rows, dependencies).
std::string modell_szovege(const modell& m);

// m's tableau row by row, cells as "a" or "b<row>": "a a b0;b1 a a".
std::string cellak(const modell& m);

// A test name made of a case's description: letters and digits kept, the
// rest turned into underscores.
std::string teszt_nev(const char* description);
