// A query's rows read back from a SQLite database in the split's tests.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// A row as text: each value as SQLite's text of it, NULL as "<NULL>".
using sor = std::vector<std::string>;

// The rows sql gives on db; a statement that does not prepare fails the test.
std::vector<sor> sqlite_sorai(sqlite3* db, const std::string& sql);
