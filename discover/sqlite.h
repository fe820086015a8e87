// Reading a table or a view of a SQLite database, through libsqlite3: a
// library of its own, so that the search and the CSV reader build without
// it (for the page, too).
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "discover/table.h"

// A database connection and a prepared statement, closed and finalized
// with their owner.
struct adatbazis_zaro {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct utasitas_zaro {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using adatbazis = std::unique_ptr<sqlite3, adatbazis_zaro>;
using utasitas = std::unique_ptr<sqlite3_stmt, utasitas_zaro>;

// Reads the table or view named nev of the database file at path into t,
// encoded as o says (its delimiter aside). Every value is read as SQLite's
// text of it, NULL as null. The name must be that of a table or a view in
// the database's schema (compared as SQLite compares names, without regard
// to ASCII case); it reaches SQL only as a quoted identifier. The file is
// opened read-only and never created. Returns 0, or 1 with hiba "PATH:
// reason" when the file cannot be opened or is no database, the table is
// not there, has no rows, or its header fails the checks of
// fejlec_ellenoriz.
int sqlite_beolvas(const std::string& path, const std::string& nev, const olvasas& o,
                   adattabla& t, std::vector<std::string>& atnevezesek,
                   std::string& hiba);

// name as a quoted SQL identifier: in double quotes, each one doubled.
std::string sql_azonosito(const std::string& name);
