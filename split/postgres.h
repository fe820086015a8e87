// PostgreSQL through libpq: a table read as the source, and a split written
// into a new schema in one transaction, with the join check done by the
// server. A connection string is never put in a message: a failure names
// the host and the database only.
#pragma once

#include <string>
#include <vector>

#include "discover/table.h"
#include "driver/progress.h"
#include "split/join.h"
#include "split/split.h"

// Reads the table nev (a name as it stands, quoted) of the database that
// conninfo connects to into t, encoded as o says; each value is the
// server's text of it, NULL null. Rows come one at a time; with h, the rows
// read so far are shown there every sorlepes rows (of the planner's
// estimate, where the server keeps one), file naming the input. Returns 0,
// or 1 with hiba set.
int postgres_beolvas(const std::string& conninfo, const std::string& nev,
                     const olvasas& o, adattabla& t, std::string& hiba,
                     haladas* h = nullptr, const std::string& file = "");

// Writes f into the new schema sema of the database conninfo connects to, in
// one transaction: the parts with their rows (bound, many rows a statement),
// keys (UNIQUE NULLS NOT DISTINCT for a key holding a NULL where the server
// has it, from PostgreSQL 15), foreign keys checked at commit, and the view;
// checks the join against the source rows in a temporary table. An existing
// schema is refused, or with force dropped in the same transaction. Nothing
// stays when a step fails. Returns 0, or 1 with hiba set.
int postgres_ir(const felosztas& f, const std::string& conninfo, const std::string& sema,
                bool force, osszevetes& o, haladas* h, const std::string& file,
                std::string& hiba);
