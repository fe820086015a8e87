// The text helpers that the reader applies to every line and every name,
// and the shared ways a name is shown where it can reach a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// text without the blanks (0x20) and tabs (0x09) at its ends. Only these are
// white space here; a carriage return or any other byte is part of the text.
std::string_view levag(std::string_view text);

// The pieces of text between its commas, each trimmed by levag, into pieces,
// which is cleared first so that a caller can reuse it. n commas give n + 1
// pieces, so an empty text gives one empty piece. The views point into text.
void darabol(std::string_view text, std::vector<std::string_view>& pieces);

// Whether text is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool utf8_e(std::string_view text);

// Whether name holds a control character: a byte below 0x20, the byte 0x7F,
// or one of U+0080 .. U+009F in UTF-8. A terminal acts on these rather than
// show them.
bool vezerlot_tartalmaz(std::string_view name);

// name as a terminal may show it, in the text outputs (the trace, the
// judgement as text): each control character's bytes written as \xNN (the
// bytes of vezerlot_tartalmaz, and a byte 0x80 .. 0x9F that is not part of
// well-formed UTF-8, a control character of the ISO 8859 encodings), every
// other byte as it is. A name without them comes back unchanged; a
// backslash stays one, so the written form may be a name's own.
std::string lathato(std::string_view name);

// name quoted for a message: every byte outside printable ASCII, and the
// quote and the backslash, written as \xNN, and a name over 40 bytes cut
// short with "..." after the quote. The form of every name in the reader's
// reasons and warnings.
std::string idezet(std::string_view name);

// The message made from minta, a printf format, and what follows it: one
// string literal a message, its values put in where it says.
std::string formaz(const char* minta, ...) __attribute__((format(printf, 1, 2)));
