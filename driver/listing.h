// A listing of a model in the notation of the tableau method: the
// dependencies, and the tableau with the subscripts of every symbol, 1-based.
#pragma once

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "input/model.h"

// The dependencies, then an empty line, then the tableau.
void kiirat(std::ostream& out, const modell& m);
// One line per dependency: A,B->C; then one per multivalued one: A->>B,C.
void rkiirat(std::ostream& out, const modell& m);
// A header of the names, then one line per row: R1  a(  1)  b(1,2)  ...;
// rows from adott on (those that multivalued dependencies added) marked
// R5+.
void tkiirat(std::ostream& out, const modell& m, int32_t adott = INT32_MAX);

// One dependency of m as rkiirat writes it, without the newline, with the
// column c written as names[c].
void fkiirat(std::ostream& out, const modell& m, const fugg& d,
             const std::vector<std::string>& names);
// One multivalued dependency of m as rkiirat writes it, without the
// newline, with the column c written as names[c].
void tobb_kiirat(std::ostream& out, const modell& m, const tobb& t,
                 const std::vector<std::string>& names);
// One cell as tkiirat writes it, without the two blanks behind it: a(  1).
void ekiirat(std::ostream& out, const elem& cell);
