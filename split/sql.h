// The SQL that makes a split: names only as quoted identifiers, values only
// as bound parameters or, in a script, as standard escaped literals. One
// text for each engine, made by the same functions, so that the engines get
// the same tables, keys and view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "split/split.h"

// Who runs the SQL: SQLite, PostgreSQL, or a script that both run unchanged
// (no engine's own words: NULL-safe equality spelled out with OR, plain
// UNIQUE).
enum class nyelv : int8_t { sqlite, postgres, szkript };

// name as a quoted identifier: in double quotes, each one doubled.
std::string azonosito(std::string_view name);
// text as a standard SQL string literal: in single quotes, each one doubled
// (no backslash escapes: PostgreSQL's standard_conforming_strings).
std::string literal(std::string_view text);
// A value of a column of type t as a literal: NULL, a number as written, or
// a string literal.
std::string ertek_literal(const mezo& m, tipus t);

// The type's name for the engine.
const char* tipus_neve(tipus t, nyelv n);
// a and b equal, NULL equal to NULL.
std::string egyezik(const std::string& a, const std::string& b, nyelv n);

// CREATE TABLE for part r of f: its columns with their types, PRIMARY KEY,
// UNIQUE for its other keys that hold (NULLS NOT DISTINCT where a column
// holds a NULL and nulls_nem_kulon says the engine has it), FOREIGN KEYs
// deferred to the end of the transaction.
std::string tabla_sql(const felosztas& f, const resz& r, nyelv n, bool nulls_nem_kulon);
// SQLite's table for part r: tabla_sql's without the UNIQUE keys, and
// WITHOUT ROWID when it has a primary key, its rows kept in the key's own
// b-tree (a look-up by the key reads one b-tree, not an index and then the
// table). The keys left out come from egyedi_indexek_sql.
std::string sqlite_tabla_sql(const felosztas& f, const resz& r);
// CREATE UNIQUE INDEX for each key of r that tabla_sql declares UNIQUE, to
// build once the rows are in (a sort, not a random insert a row): the same
// constraint in effect, and a foreign key may reference it alike. Each
// index named r.nev_kulcs_K (K the key's place from 1), or with a suffix
// so that it is none of foglalt, to which its name is added.
std::vector<std::string> egyedi_indexek_sql(const felosztas& f, const resz& r,
                                            std::vector<std::string>& foglalt);
// The order the parts' tables are made in: each after the parts it
// references (the foreign keys make no cycle), otherwise as they come.
std::vector<size_t> letrehozasi_sorrend(const felosztas& f);
// CREATE VIEW named f.nev: the parts joined on their shared columns, each
// next part one that shares a column with those before it where one does,
// the columns in the source's order.
std::string nezet_sql(const felosztas& f, nyelv n);
// The column list of the columns cs of f, quoted, with an optional prefix
// ("t1.") before each.
std::string oszloplista(const felosztas& f, const std::vector<int32_t>& cs,
                        const std::string& elotag = "");
// All columns of f, 0 .. n - 1.
std::vector<int32_t> minden_oszlop(const felosztas& f);
// A name for a helper of the program's own (a temporary table, a column of
// it): alap, or alap_2, alap_3, ..., the first that none of foglalt equals
// with ASCII letters of either case (SQLite compares names so), so that no
// table, view or column of the data is shadowed or doubled by it.
std::string szabad_nev(const std::string& alap, const std::vector<std::string>& foglalt);
// The names a helper of f must not take: its columns, parts and view.
std::vector<std::string> foglalt_nevek(const felosztas& f);
// "?1, ?2, ..." (SQLite) or "$1, $2, ..." (PostgreSQL), db of them.
std::string helyek(size_t db, nyelv n);
