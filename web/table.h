// The page's way from a table of data to an input: a CSV file read and its
// dependencies found by the same library as lossless-discover, a bounded
// step at a time, so that the worker can say how far the search is.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "discover/search.h"

// The largest CSV file the page reads: its bytes, their codes and the
// search's records all live in the worker's memory at once.
constexpr uint64_t lap_csv_bajtok = 64u << 20;

// The delimiter of a CSV text: a comma when its header line (up to the
// first line end outside quotes) holds one, else ';' when it holds one,
// else a tab when it holds one, else a comma.
char elvalaszto_felismer(std::string_view content);

// A table being searched: its column names (renamed, when asked) and the
// search, which lives from lap_csv_kezd to the last lap_csv_lep.
struct lap_csv {
  std::vector<std::string> oszlopok;
  feltaras f;
};

// Reads content, the CSV file named name, into l and starts its search:
// with the delimiter elvalaszto (0: elvalaszto_felismer's), the names an
// input file cannot hold renamed as lossless-discover --rename renames
// them when atnevez. The document:
//
//   error      null, or why the file is not read: {kind, line, bytes,
//              fields, columns, column, name, fault, limit, message}, kind
//              one of too_large, empty, no_rows, quote, after_quote,
//              fields, name, columns, too_many; line from 1 or null; bytes
//              the file's size and limit the most the page reads
//              (too_large); fields the row's fields and columns the
//              header's (fields); columns the header's and limit the most
//              (columns); column (from 1), name and fault (empty, comma,
//              control, arrow, blank_end, greater_than, repeated) for kind
//              name; message as lossless-discover says it
//   offer      on an error of kind name, the renames atnevez would make,
//              as renamed has them; else null
//   rows, columns   how many were read (null on an error)
//   delimiter  the delimiter read with, as text ("\t" for a tab)
//   renamed    each column renamed: {column (from 1), from, to}
//
// Names are JSON strings, read as ISO 8859-2 when they are not UTF-8.
nlohmann::json lap_csv_kezd(lap_csv& l, std::string_view content, const std::string& name,
                            char elvalaszto, bool atnevez);

// The document of lap_csv_kezd for a file of bajtok bytes, too large to read.
nlohmann::json lap_csv_tul_nagy(uint64_t bajtok);

// One bounded step of the search; returns its progress: {done, phase
// (sampling, level or done), level (the left sides' size), checked (of
// that size, so far), of (their number)}.
nlohmann::json lap_csv_lep(lap_csv& l);

// What the search found, once done: text (base64 of the bytes that
// lossless-discover writes for the file), dependencies and keys (how many),
// complete (false when the work limit stopped it) and searched_up_to (the
// left-side size searched in full).
nlohmann::json lap_csv_eredmeny(const lap_csv& l);

// The documents as text, for the worker.
std::string lap_csv_szoveg(const nlohmann::json& doc);
