// The reader of decomposition files.
//
// Layout: optional empty lines; the sub-schemas, one a line, as names
// separated by ","; empty lines; the dependencies, one a line, as
// LEFT->RIGHT with both sides lists of names; when multivalued dependencies
// are read, LEFT->>RIGHT is one (otherwise only the first "->" counts, and
// its right side starts with ">"). What follows the next empty line is not
// read. Lines and names are trimmed of blanks and tabs, and a
// line's final carriage return is dropped.
#pragma once

#include <string>
#include <string_view>

#include "input/model.h"

// Reads the file into m, emptied first: its columns (sorted), rows and
// dependencies, and the initial tableau. Returns 0, or 1 with hiba set
// ("PATH:LINE: reason" or "PATH: reason") when the file cannot be read, a
// dependency line lacks "->" or a dependency names an attribute that no
// sub-schema holds; no tableau is built then.
// tobbertekuek: whether LEFT->>RIGHT is read as a multivalued dependency.
int beolvas(modell& m, const std::string& path, std::string& hiba,
            bool tobbertekuek = false);

// The same for a file's contents already in memory; path names it in hiba.
int elemez(modell& m, std::string_view content, const std::string& path,
           std::string& hiba, bool tobbertekuek = false);
