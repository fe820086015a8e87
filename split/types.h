// Each column's type inferred from its values, so that no byte is lost: a
// column is INTEGER when every value's text is the decimal of a 64-bit
// integer as an engine writes it back (no sign +, no leading zero, no -0),
// REAL when every value's text is a decimal fraction with a point, at most
// 15 significant digits, no trailing zero and no exponent, within 1e-4 and
// 1e15 (SQLite's and PostgreSQL's double text give back exactly those
// bytes), else TEXT. NULLs do not count; a column of NULLs only is TEXT.
#pragma once

#include <string_view>

#include "discover/table.h"
#include "split/split.h"

// Whether text is an integer's or a REAL's text as above.
bool egesz_szoveg(std::string_view text);
bool valos_szoveg(std::string_view text);

// The type of a column from its distinct values; nullos says whether one of
// them is NULL.
tipus tipust_kovetkeztet(const szotar& ertekek, bool& nullos);
