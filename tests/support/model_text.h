// Test helpers: read a model from a text, and write the model as short text.
#pragma once

#include <string>

// Reads text as the contents of a file named "be" into an emptied model;
// returns the reader's result.
int beolvas_szoveg(const std::string& text);

// The model, compactly: "A,B,C|A B;B C|B->C" (columns, rows, dependencies).
std::string modell();

// The tableau row by row, cells as "a" or "b<row>": "a a b0;b1 a a".
std::string cellak();

// A test name made of a case's description: letters and digits kept, the
// rest turned into underscores.
std::string teszt_nev(const char* description);
