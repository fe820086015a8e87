// A listing of the model in the notation of the tableau method: the
// dependencies, and the tableau with the subscripts of every symbol, 1-based.
#pragma once

#include <ostream>

#include "input/model.h"

// The dependencies, then an empty line, then the tableau.
void kiirat();
// One line per dependency: A,B->C.
void rkiirat();
// A header of the names, then one line per row: R1  a(  1)  b(1,2)  ...
void tkiirat();

void kiirat(std::ostream& out);
void rkiirat(std::ostream& out);
void tkiirat(std::ostream& out);

// One dependency as rkiirat writes it, without the newline; the second form
// writes the column c as names[c].
void fkiirat(std::ostream& out, const fugg& d);
void fkiirat(std::ostream& out, const fugg& d, const std::vector<std::string>& names);
// One cell as tkiirat writes it, without the two blanks behind it: a(  1).
void ekiirat(std::ostream& out, const elem& cell);
