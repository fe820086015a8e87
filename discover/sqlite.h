// Reading a table or a view of a SQLite database, through libsqlite3: a
// library of its own, so that the search and the CSV reader build without
// it (for the page, too).
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "discover/table.h"
#include "driver/progress.h"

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

// Reading a table of a database a number of rows at a time, so that the
// caller can show between the steps how far it is: begun, read in steps
// until kesz, then ended. The statement is finalized before the database
// is closed (the members are destroyed in reverse order).
struct sqlite_olvaso {
  std::string path;
  std::string talalt;  // the table's name as the schema spells it
  adatbazis db;
  utasitas u;
  kodolo k;
  std::vector<mezo> sor;
  bool kesz = false;  // every row read: only sqlite_olvasas_vege is left
};

// Opens the database at path and starts reading the table or view nev into
// t, as sqlite_beolvas says; the header is read and checked. Returns 0, or
// 1 with hiba as sqlite_beolvas words it.
int sqlite_olvasas_kezd(sqlite_olvaso& d, const std::string& path, const std::string& nev,
                        const olvasas& o, adattabla& t,
                        std::vector<std::string>& atnevezesek, std::string& hiba);
// Reads at most n more rows into t (t.sorok counts them), setting kesz once
// the last is read. Returns 0, or 1 with hiba; nothing more is read then.
int sqlite_sorokat_olvas(sqlite_olvaso& d, adattabla& t, size_t n, std::string& hiba);
// Ends a reading that is kesz: the dictionaries go to t, the database is
// closed. Returns 0, or 1 with hiba when the table has no rows.
int sqlite_olvasas_vege(sqlite_olvaso& d, adattabla& t, std::string& hiba);

// Reads the table or view named nev of the database file at path into t,
// encoded as o says (its delimiter aside). Every value is read as SQLite's
// text of it, NULL as null. The name must be that of a table or a view in
// the database's schema (compared as SQLite compares names, without regard
// to ASCII case); it reaches SQL only as a quoted identifier. The file is
// opened read-only and never created. Returns 0, or 1 with hiba "PATH:
// reason" when the file cannot be opened or is no database, the table is
// not there, has no rows, or its header fails the checks of
// fejlec_ellenoriz. With h, the rows read so far are shown there every
// sorlepes rows, file naming the input.
int sqlite_beolvas(const std::string& path, const std::string& nev, const olvasas& o,
                   adattabla& t, std::vector<std::string>& atnevezesek, std::string& hiba,
                   haladas* h = nullptr, const std::string& file = "");

// name as a quoted SQL identifier: in double quotes, each one doubled.
std::string sql_azonosito(const std::string& name);
