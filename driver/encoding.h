// Text encodings at the edges of the tools: the user's terminal, and JSON.
#pragma once

#include <string>
#include <string_view>

#include "input/model.h"
#include "input/text.h"  // utf8_e, whether a text is well-formed UTF-8

// Whether the user's locale (LC_ALL, LC_CTYPE or LANG) asks for UTF-8. Sets
// LC_CTYPE from the environment on the first call; nothing else reads it.
bool helyi_utf8();

// text's bytes read as ISO 8859-2 (the encoding of the verdict), in UTF-8.
std::string latin2_utf8(std::string_view text);
// A name as a JSON string holds it: unchanged when it is UTF-8 as it
// stands, else read as ISO 8859-2; so every name becomes valid UTF-8.
std::string json_szoveg(std::string_view name);

// Makes each of m's names as lathato shows it, for a text output to be
// written from m once nothing looks a name up any more: the names may then
// be out of order, and two may read alike.
void lathato_nevek(modell& m);
