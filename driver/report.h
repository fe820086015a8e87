// The report file: the input's lines, an empty line and the verdict.
#pragma once

#include <string>
#include <string_view>

// The verdict as it stands in the report; the e-acute is the byte 0xE9.
const char* itelet(bool lossless);
// The verdict for a terminal: the e-acute in UTF-8 when utf8, else as above.
const char* itelet(bool lossless, bool utf8);

// What the report holds after the input's copy: a newline when the copy does
// not end with one, an empty line and the verdict. last is the input's last
// byte, '\n' for an empty input, which adds no line.
std::string jelentes_vege(char last, bool lossless);

// The report of an input held in memory: the bytes that jelentes writes for
// a file with these contents.
std::string jelentes_szovege(std::string_view input, bool lossless);

// Writes the report: content, the bytes read from the input file at input
// (read once, so that a pipe or a FIFO serves as well as a file), followed
// by an empty line and the verdict. Returns 0, or 1 with reason set when
// the report names the input file itself (by any path or link: writing it
// would destroy the input) or cannot be written in full. The report is
// created or truncated whenever it can be opened and is not the input; from
// then on nothing is allocated, so that a failed allocation cannot leave a
// report half written.
int jelentes(const std::string& input, std::string_view content,
             const std::string& report, bool lossless, std::string& reason);
