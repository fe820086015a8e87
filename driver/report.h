// The report file: the input's lines, an empty line and the verdict.
#pragma once

#include <string>

// The verdict as it stands in the report; the e-acute is the byte 0xE9.
const char* itelet(bool lossless);

// True when the two paths name one existing file (by path, hard link or
// symbolic link), so that writing the report would destroy the input.
bool ugyanaz(const std::string& input, const std::string& report);

// Copies the input file into the report, followed by an empty line and the
// verdict. Returns 0, or 1 when the input cannot be read again or the report
// cannot be written in full. The report is created or truncated whenever it
// can be opened; it must not be the input file.
int jelentes(const std::string& input, const std::string& report, bool lossless);
