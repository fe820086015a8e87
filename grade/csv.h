// The grades as CSV (RFC 4180, CR LF line ends, as lossless-gen's index has
// them): a header line, then one line per submission.
#pragma once

#include <string>

#include "grade/grade.h"

// "file,covers,lossless,preserving,lowest,meets,reason\n".
const char* csv_fejlec();
// A field as CSV holds it: in double quotes, its quotes doubled, when it
// holds a comma, a quote, a carriage return or a newline; else as it is.
std::string csv_mezo(const std::string& field);
// The line of one row, "\n" at its end; booleans true and false, a value not
// computed or not decided an empty field.
std::string csv_sor(const osztalyzat& o);
