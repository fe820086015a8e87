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

#include "input/file.h"
#include "input/model.h"

// Reads the file into m, emptied first: its columns (sorted), rows and
// dependencies, and the initial tableau, and what it noticed that a user
// may not have meant (m.figyelmeztetesek: an empty name or "->" in a
// sub-schema, no sub-schema at all, a name with a control character or not
// in UTF-8), which changes nothing of the rest. Returns 0; 1 with hiba set
// ("PATH:LINE: reason" or "PATH: reason") when the file cannot be read or a
// dependency line lacks "->"; 2 with hiba set when a dependency names an
// attribute that no sub-schema holds, the columns and rows read in full.
// No tableau is built on a failure; what was read before it stays.
// tobbertekuek: whether LEFT->>RIGHT is read as a multivalued dependency;
// without it, the reason for such a line says who reads them.
// tartalom: when given, the file's bytes are left there, for a caller that
// copies them (a pipe or a FIFO can be read only once).
// tablaval: whether the initial tableau is built (a caller that needs the
// verdict alone does without it).
int beolvas(modell& m, const std::string& path, std::string& hiba,
            bool tobbertekuek = false, puffer* tartalom = nullptr, bool tablaval = true);

// The same for a file's contents already in memory; path names it in hiba.
int elemez(modell& m, std::string_view content, const std::string& path,
           std::string& hiba, bool tobbertekuek = false, bool tablaval = true);
