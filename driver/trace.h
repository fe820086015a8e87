// The chase shown step by step, for people learning or checking a design.
#pragma once

#include <ostream>

#include "chase/chase.h"

// One merge as the trace shows it, without the newline:
// B->C: R1 es R2, C oszlop: b(1,3) es a(  3) => a(  3)
// The second form writes the column c as names[c].
void osszevonast_ir(std::ostream& out, const osszevonas& m);
void osszevonast_ir(std::ostream& out, const osszevonas& m,
                    const std::vector<std::string>& names);

// Runs the chase prepared in s and writes, to out: the listing of the model;
// for each pass, its heading, a line per merge that changed the tableau and
// the tableau after the pass; then a line that explains the outcome, and
// the verdict, with its e-acute in UTF-8 when utf8. Returns the verdict.
bool nyomkovet(std::ostream& out, allapot& s, bool utf8 = false);

// The line that explains the verdict of the chase that ended in tabla: the
// complete row, or why the final tableau is a counterexample.
void magyarazat(std::ostream& out, bool lossless);
