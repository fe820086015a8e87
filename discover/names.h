// Column names that an input file of this toolset can hold.
//
// A sub-schema line lists names between commas and a dependency line puts
// "->" between its sides, and the reader trims blanks and tabs at the ends
// of each name; so a name must not be empty, hold a comma, "->" or a control
// byte, begin or end with a blank or a tab, begin with ">" (a right side
// "->>" reads as a multivalued dependency), or be another column's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What keeps a name out of an input file: nothing, empty, a comma, a
// control byte, "->", a blank or tab at an end, ">" first, another column's.
enum class nevbaj { jo, ures, vesszo, vezerlo, nyil, szelen_ures, kacsacsor, ismetelt };

// The fault of name on its own (never ismetelt).
nevbaj nev_baja(std::string_view name);
// Why name cannot stand in an input file, or nullptr when it can.
const char* nev_hibaja(std::string_view name);
// The first of names that cannot stand in an input file, as
// nevek_ellenoriz finds it, with its fault; names.size() when none.
size_t elso_rossz_nev(const std::vector<std::string>& names, nevbaj& baj);

// Checks the names of a table's columns in order. Returns 0, or 1 with
// hiba naming the first column that cannot stand in an input file and why
// ("a(z) 3. oszlop neve ("a,b") nem hasznalhato: vesszot tartalmaz"). With
// atnevez each such name is replaced instead by a safe one (bad bytes
// turned into "_", blanks at the ends dropped, an empty one "oszlopN", a
// repeated one "NAME_2", ...), and atnevezesek gets a line for each,
// "N. oszlop: "OLD" -> "NEW"".
int nevek_ellenoriz(std::vector<std::string>& names, bool atnevez,
                    std::vector<std::string>& atnevezesek, std::string& hiba);

// The checks every reader makes of a table's header: at most
// legtobb_oszlop columns, and names an input file can hold (renamed when
// atnevez). Returns 0, or 1 with hiba set.
int fejlec_ellenoriz(std::vector<std::string>& names, bool atnevez,
                     std::vector<std::string>& atnevezesek, std::string& hiba);

// A name as it can be shown in a message: quoted, bytes outside printable
// ASCII escaped (\xHH), cut short after 40 bytes.
std::string nev_idezet(std::string_view name);
