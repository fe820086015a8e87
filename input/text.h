// The two text helpers that the reader applies to every line and every name.
#pragma once

#include <string_view>
#include <vector>

// text without the blanks (0x20) and tabs (0x09) at its ends. Only these are
// white space here; a carriage return or any other byte is part of the text.
std::string_view levag(std::string_view text);

// The pieces of text between its commas, each trimmed by levag, into pieces,
// which is cleared first so that a caller can reuse it. n commas give n + 1
// pieces, so an empty text gives one empty piece. The views point into text.
void darabol(std::string_view text, std::vector<std::string_view>& pieces);
