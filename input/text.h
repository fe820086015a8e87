// The two text helpers that the reader applies to every line and every name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Only blanks (0x20) and tabs (0x09) are white space here; a carriage return
// or any other byte is part of the text.
std::string_view levag(std::string_view text);
std::string delws(std::string_view text);

// The pieces of text between non-overlapping occurrences of sep, each trimmed
// by levag. n occurrences give n + 1 pieces, so an empty text gives one empty
// piece. The views point into text.
std::vector<std::string_view> darabol(std::string_view text, std::string_view sep);
// The same into pieces, which is cleared first, so that a caller can reuse it.
void darabol(std::string_view text, std::string_view sep,
             std::vector<std::string_view>& pieces);
std::vector<std::string> explode(std::string_view text, std::string_view sep);
