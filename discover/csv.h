// Reading CSV as RFC 4180 has it, from bytes in memory.
//
// Records end at CR LF, LF or CR; a field in double quotes may hold the
// delimiter, line ends and doubled quotes (one quote each); a UTF-8 byte
// order mark at the start is skipped; line ends at the very end of the
// text end nothing more. An unquoted empty field is null, a quoted one ""
// the empty string. A quote inside an unquoted field is an ordinary byte.
// The first record names the columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "discover/names.h"
#include "discover/table.h"

// The kinds of failure of csv_beolvas: a quote never closed, a closing quote
// followed by other bytes, an empty text, no row after the header, a row of
// more or fewer fields, a bad column name, too many columns, too many rows
// or values.
enum class csv_baj {
  nincs,
  idezojel,
  zaro_idezojel,
  ures,
  nincs_sor,
  mezoszam,
  nev,
  oszlopszam,
  tul_sok
};

// Where a reading of CSV text stands: the text left, the line the next
// record starts on (from 1), the current record's unquoted fields, and
// after a failure its kind and line.
struct csv_olvaso {
  std::string_view szoveg;
  size_t hely = 0;
  size_t sor = 1;
  char elvalaszto = ',';
  std::string karc;  // the bytes of fields whose quotes were doubled
  struct darab {
    size_t kezdet, hossz;
    bool karcban, null;
  };
  std::vector<darab> darabok;
  csv_baj baj = csv_baj::nincs;
  size_t hibas_sor = 0;
};

// Starts reading content, skipping a byte order mark.
void csv_kezd(csv_olvaso& o, std::string_view content, char elvalaszto);

// Reads the next record into fields (views into the content or the
// reader's scratch, valid until the next call); sets van to false at the
// end of the text instead. Returns 0, or 1 with hiba "LINE: reason" for a
// quote that is never closed or one followed by neither the delimiter nor
// a line end.
int csv_rekord(csv_olvaso& o, std::vector<mezo>& fields, bool& van, std::string& hiba);

// Why csv_beolvas failed, in parts, for a reader that words it itself: the
// line (from 1; 0 for the whole text), for mezoszam the row's fields, for
// nev the column (from 0) and its fault (t.oszlopok has the names then).
struct csv_hiba {
  csv_baj baj = csv_baj::nincs;
  size_t sor = 0;
  size_t mezok = 0;
  size_t oszlop = 0;
  nevbaj nev = nevbaj::jo;
};

// Reading a CSV text a piece at a time (a file's bytes as they are read):
// every whole record is encoded as soon as it is given, and only the bytes
// of the record not yet ended are kept, so that the text is never held
// whole. A record is whole once a byte follows its line end, or the piece
// is the last. The fields are the reader's own.
struct csv_darabos {
  std::string path;
  olvasas o;
  size_t sorvegek = 0;  // at most so many line ends in the text: room for the rows
  kodolo k;
  std::string maradek;  // the bytes given and not yet read: a record's start
  size_t sor = 1;       // the line maradek starts on
  bool fejlec = false;  // whether the header was read
  std::vector<mezo> mezok;
};

// The line ends in text: LF, CR LF and a lone CR count one each. Counted
// piece by piece, a CR LF cut between two pieces counts twice: still a
// bound of the whole text's.
size_t sorveget_szamol(std::string_view text);

// Starts reading a text of at most sorvegek line ends (0 for unknown) into
// t, encoded as o says; path names it in the messages.
void csv_darabos_kezd(csv_darabos& d, adattabla& t, const olvasas& o,
                      const std::string& path, size_t sorvegek);

// Reads the next piece of the text, utolso when it is the last (it may be
// empty). Returns 0, or 1 with hiba and reszlet as csv_beolvas gives them;
// after a failure or the last piece nothing more is read.
int csv_darabot_olvas(csv_darabos& d, adattabla& t, std::string_view darab, bool utolso,
                      std::vector<std::string>& atnevezesek, std::string& hiba,
                      csv_hiba* reszlet = nullptr);

// Reads a whole CSV text into t, encoded as o says; path names it in the
// messages. Returns 0, or 1 with hiba "PATH:LINE: reason" (or "PATH:
// reason") when the text is empty, has no row after its header, has a row
// of more or fewer fields than the header, a bad quote, a column name that
// cannot stand in an input file (unless renamed; atnevezesek then says
// how), more columns than the search handles, or too many rows or values;
// reszlet, when given, gets the same in parts.
int csv_beolvas(std::string_view content, const std::string& path, const olvasas& o,
                adattabla& t, std::vector<std::string>& atnevezesek, std::string& hiba,
                csv_hiba* reszlet = nullptr);

// The delimiter a command's --delimiter names: "tab" (or "\\t") or one
// byte that is no quote and no line end. Returns whether text is one.
bool elvalaszto_olvas(const std::string& text, char& out);
