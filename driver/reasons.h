// The reasons written below driver/ (the reader's, the designs'), where no
// catalog is started: their texts are ids of the catalogs all the same,
// translated here where a command writes them as text. JSON keeps them as
// they are.
#pragma once

#include <string>

// hiba, as the reader or a design gave it for path ("" when it names no
// file), with its reason in the reader's language: the reason follows
// "path: " or "path:line: ", and what it names after its fixed text (a
// quoted name, a number) is kept as it is.
std::string ok_szovege(const std::string& path, const std::string& hiba);
