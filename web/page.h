// Everything the page shows of one input, computed here and handed to the
// page as one JSON document, so that its script only draws.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "web/steps.h"

// Reads input into an emptied model, as the commands read a file named name,
// runs the chase and describes it. The members:
//
//   error         null, or the reason the commands give on standard error
//   error_line    the input line the error names, from 1, or null
//   attributes    the column names, sorted
//   schemas       each row's names, as written
//   dependencies  one line per dependency: A,B->C
//   steps         see lepesek; steps_capped: whether some were cut short
//   lossless      the verdict as a truth value; verdict: its text, in UTF-8
//   passes        the passes the chase made
//   complete_row  the first row of a-symbols, from 1, or null
//   final_tableau the tableau after the last pass, as in the steps
//   report        base64 of the bytes of the command's report file
//   check         null: reserved for the design checks
//
// On an error only error and error_line are set; the rest are null.
nlohmann::json lap(std::string_view input, const std::string& name,
                   const lapkorlat& k = {});

// The document as text. Names are bytes as read: a byte that is not part of
// valid UTF-8 is shown as U+FFFD.
std::string lap_szoveg(std::string_view input, const std::string& name,
                       const lapkorlat& k = {});
