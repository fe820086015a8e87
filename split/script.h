// The split as one SQL script, DDL and rows, that SQLite and PostgreSQL both
// run unchanged: BIGINT, DOUBLE PRECISION and TEXT columns, the NULL-safe
// join spelled out, values as standard literals, all in one transaction.
#pragma once

#include <string>

#include "split/split.h"

// Writes the script of f to path, under a temporary name beside it renamed
// at the end; an existing path is refused unless force. Returns 0, or 1
// with hiba set (a value holding a zero byte, which no engine's text holds).
int szkript_ir(const felosztas& f, const std::string& path, bool force,
               std::string& hiba);
