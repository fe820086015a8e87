// The reader's warnings (figyelmeztetes, input/model.h) as the commands
// give them: on standard error, and in JSON.
#pragma once

#include <cstdio>
#include <string>

#include "input/model.h"

// Writes each of m's warnings on out, for the input read from path, a line
// each: "PATH:LINE: figyelmeztetes: ...", the name as idezet quotes it; a
// warning of later lines too is followed by "PATH: figyelmeztetes: ugyanez
// meg N sorban".
void figyelmeztetesek_ir(std::FILE* out, const std::string& path, const modell& m);

// The name of a kind of warning in JSON: "empty_name", "arrow_in_schema",
// "no_schema", "control_character", "not_utf8".
const char* gyanu_neve(gyanu fajta);
