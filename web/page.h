// Everything the page shows of one input, computed here and handed to the
// page as one JSON document, so that its script only draws.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "check/limits.h"
#include "web/steps.h"

// Reads input into an emptied model, as the commands read a file named name,
// runs the chase and describes it, with the design checks when
// ellenorzessel. The members:
//
//   error         null, or the reason the commands give on standard error
//   error_line    the input line the error names, from 1, or null
//   warnings      what the reader noticed, as lossless-check's JSON has it
//                 (figyelmeztetesek_json); set on an error too
//   attributes    the column names, sorted
//   schemas       each row's names, as written
//   dependencies  one line per dependency: A,B->C
//   steps         see lepesek; steps_capped: whether some were cut short
//   lossless      the verdict as a truth value; verdict: its text, in UTF-8
//   passes        the passes the chase made
//   complete_row  the first row of a-symbols, from 1, or null
//   final_tableau the tableau after the last pass, as in the steps
//   report        base64 of the bytes of the command's report file
//   check         lap_ellenorzes's object; null without ellenorzessel
//
// Multivalued dependencies (X->>Y lines) are read too; an input with any is
// chased by their chase (chase/mvd.h), its steps as tobb_lepesek gives
// them, and its document has these members as well:
//
//   mvds          one line per multivalued dependency: A->>B,C
//   given_rows    the rows of the initial tableau; rows after them were added
//   limits        the chase's limits: {"rows", "work"}
//   report_error  why lossless, which reads functional dependencies only,
//                 rejects the input (report is null then), or null
//
// and lossless, verdict and complete_row are null when the chase passed its
// limits undecided.
//
// On an error only error, error_line and warnings are set; the rest are
// null.
nlohmann::json lap(std::string_view input, const std::string& name,
                   const lapkorlat& k = {}, bool ellenorzessel = true);

// The document as text. Names are bytes as read: a byte that is not part of
// valid UTF-8 is shown as U+FFFD.
std::string lap_szoveg(std::string_view input, const std::string& name,
                       const lapkorlat& k = {}, bool ellenorzessel = true);

// The limits of the page's checks: lossless-check's, but r's projections
// only up to a million cells (the command allows 200 million, which the
// command writes one at a time but the page would have to hold as one
// document many times the size of its memory).
korlatok lap_keret();

// The design checks of input, read as lap reads it: the object that
// lossless-check --json gives a file named name (one with "error" when the
// input is rejected), under lap_keret's limits. The page asks for it after
// the document without it, so that the chase is shown while the checks run.
nlohmann::ordered_json lap_ellenorzes(std::string_view input, const std::string& name);
std::string lap_ellenorzes_szoveg(std::string_view input, const std::string& name);

// The sizes of the exercises the page makes: small enough for a student to
// chase by hand.
struct lapmeret {
  int also, felso;
};
constexpr lapmeret lap_attributumok{3, 8};
constexpr lapmeret lap_semak{2, 5};
constexpr lapmeret lap_fuggosegek{1, 10};

// One exercise made to order by lossless-gen's search (gen/search.h): the
// text that lossless-gen --seed mag --count 1 --attributes attributumok
// --schemas semak --dependencies fuggosegek writes as 001.txt, with
// --lossless when vesztesegmentes is 1, --lossy when 0 and neither when -1.
// mag is the seed as decimal digits, any 64-bit value. The document:
//
//   error  null, or why no exercise is made: a seed or a size out of
//          range, or an order the search cannot meet
//   text   the exercise, or null
//   seed   the seed as decimal digits (a string: a script's numbers do
//          not hold every 64-bit value), or null
nlohmann::json lap_feladat(const std::string& mag, int attributumok, int semak,
                           int fuggosegek, int vesztesegmentes);
std::string lap_feladat_szoveg(const std::string& mag, int attributumok, int semak,
                               int fuggosegek, int vesztesegmentes);
