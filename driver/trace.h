// The chase shown step by step, for people learning or checking a design.
#pragma once

#include <ostream>

#include "chase/chase.h"
#include "chase/mvd.h"

// One merge of the chase of m as the trace shows it, without the newline,
// the column c written as names[c]:
// B->C: R1 es R2, C oszlop: b(1,3) es a(  3) => a(  3)
void osszevonast_ir(std::ostream& out, const modell& m, const osszevonas& o,
                    const std::vector<std::string>& names);

// One row that a multivalued dependency of m added, as the trace shows it,
// without the newline, the column c written as names[c]:
// C->>T: R1 es R2 => uj sor: R3+
void potlast_ir(std::ostream& out, const modell& m, const sorpotlas& p,
                const std::vector<std::string>& names);

// Runs the chase of m prepared in s and writes, to out: the listing of the
// model; for each pass, its heading, a line per merge that changed the
// tableau and the tableau after the pass; then a line that explains the
// outcome, and the verdict, with its e-acute in UTF-8 when utf8. Returns the
// verdict.
bool nyomkovet(std::ostream& out, const modell& m, allapot& s, bool utf8 = false);

// The line that explains the verdict of the chase that ended in m's
// tableau: the complete row, or why the final tableau is a counterexample.
// A translation's wrapped to the paragraphs' width.
void magyarazat(std::ostream& out, const modell& m, bool lossless);

// The verdict as the commands other than lossless write it: itelet's under
// C, else the catalog's.
const char* itelet_szoveg(bool lossless, bool utf8);

// The same for a model with multivalued dependencies, by their chase: each
// pass's merges, then a line per row added, and the tableau with the added
// rows marked; past the chase's limits, that nothing was decided. Returns
// the verdict (false also when not decided).
bool tobbel_nyomkovet(std::ostream& out, modell& m, bool utf8 = false);
