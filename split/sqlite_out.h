// A split written into a SQLite database, and the join check done by SQLite
// on it.
#pragma once

#include <string>

#include "driver/progress.h"
#include "split/join.h"
#include "split/split.h"

// Writes f into a new SQLite database at path, or into one in memory when
// path is empty: the parts with their rows, keys and foreign keys, and the
// view; loads the source rows into a temporary table and checks the join
// (join.h) and the foreign keys. The file is written under a temporary name
// beside path and renamed to it at the end, so that a failure leaves
// nothing; an existing path is refused unless force. h, when not null,
// shows the progress under the name file. With szabadit, the table's codes
// and values (f.t.kodok, f.t.szotarak) are freed once the rows are written,
// before the check, which reads the database alone: its pages get their
// room; f.t keeps its names and counts. Returns 0, or 1 with hiba set.
int sqlite_ir(felosztas& f, const std::string& path, bool force, bool szabadit,
              osszevetes& o, haladas* h, const std::string& file, std::string& hiba);
