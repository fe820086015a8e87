// The judgement of an input as text for a reader: the facts in the order of
// the checks, in the tools' plain unaccented Hungarian, names as written.
#pragma once

#include <ostream>
#include <string>

#include "design/analysis.h"

// The text of a rejected input.
void hibas_szoveg(std::ostream& out, const std::string& file, const std::string& reason);
// The text of a judgement run to its end on the model as it stands; the
// verdict's e-acute in UTF-8 when utf8.
void vizsgalat_szoveg(std::ostream& out, const std::string& file, const vizsgalat& v,
                      bool utf8);
