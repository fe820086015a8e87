/*
 * Writes the analysis as a single JSON object. The parts that can be huge, such as the tableau and
 * the dependencies, go straight to the stream, while the small ones are built as documents in
 * memory and dumped into place. Names are quoted and escaped once at the start, and the writers
 * then only copy them by column number. A result that was not decided appears as null.
 * ellenorzest_ir runs the analysis and writes either this object or the one for a rejected input.
 */
#include "driver/json_output.h"

#include <nlohmann/json.hpp>

#include "check/counterexample.h"
#include "check/keys.h"
#include "driver/check_json.h"
#include "driver/encoding.h"

namespace {

// text as the JSON text of a string, quoted and escaped as the in-memory
// document's dump does it.
std::string json_idezet(std::string_view text) {
  // json_szoveg has to come first, because dump throws on a string that is not valid UTF-8.
  return nlohmann::ordered_json(json_szoveg(text)).dump();
}

using nevek = std::vector<std::string>;

// Each name so; made once, as F may name a name millions of times.
nevek json_idezetei(const modell& m) {
  // Keeps the order of m.oszlopok, so that a column number finds its quoted name directly.
  nevek n;
  n.reserve(m.oszlopok.size());
  for (const std::string& name : m.oszlopok) n.push_back(json_idezet(name));
  return n;
}

template <typename Columns>
void nevsort_ir(std::ostream& out, const nevek& n, const Columns& columns) {
  out << '[';
  // Empty before the first name and a comma from then on. The names bring their own quotes, so
  // columns 0 and 2 of A, B, C give ["A","C"], and no columns give [].
  const char* comma = "";
  for (int32_t c : columns) {
    out << comma << n[size_t(c)];
    comma = ",";
  }
  out << ']';
}

void halmazokat_ir(std::ostream& out, const nevek& n, const std::vector<halmaz>& sets) {
  out << '[';
  for (size_t i = 0; i < sets.size(); ++i) {
    if (i > 0) out << ',';
    nevsort_ir(out, n, elemei(sets[i]));
  }
  out << ']';
}

// Undecided becomes null, so that a reader can tell it from a plain false.
const char* harmas(dontes d) {
  if (d == dontes::nyitott) return "null";
  return d == dontes::igen ? "true" : "false";
}

const char* igaz(bool b) {
  return b ? "true" : "false";
}

// {"left":[...],"right":NAME, without the closing brace.
template <typename Columns>
void fuggoseget_kezd(std::ostream& out, const nevek& n, const Columns& left,
                     int32_t right) {
  out << "{\"left\":";
  nevsort_ir(out, n, left);
  out << ",\"right\":" << n[size_t(right)];
}

// Row j of t over columns, as an array of values: made in a string and
// written at once, one write a row rather than three a cell.
template <typename Columns>
void ertekeket_ir(std::ostream& out, const tablazat& t, const Columns& columns,
                  int32_t j) {
  std::string row = "[";
  for (int32_t c : columns) {
    // The opening bracket is already in the string, so a size of 1 means that no value has been
    // added yet.
    if (row.size() > 1) row += ',';
    row += '"';
    // Put between the quotes unescaped, so the text from ertek must not hold characters that JSON
    // would need escaped.
    row += ertek(oszlop_jelei(t, c)[j]);
    row += '"';
  }
  row += ']';
  out << row;
}

void tablat_ir(std::ostream& out, const tablazat& t) {
  // Made once and used for all the rows.
  const std::vector<int32_t> columns = sorszamok(size_t(t.oszlopszam));
  out << '[';
  for (int32_t j = 0; j < t.sorok; ++j) {
    if (j > 0) out << ',';
    ertekeket_ir(out, t, columns, j);
  }
  out << ']';
}

// The projections of r, and the all-a tuple that their join holds and r
// lacks.
void ellenpeldat_ir(std::ostream& out, const vizsgalat& v) {
  // Null for a lossless join as well as for an undecided one; the member "lossless" tells the two
  // apart.
  if (v.ellenpelda != dontes::igen) {
    out << "null";
    return;
  }
  out << "{\"projections\":[";
  for (size_t i = 0; i < v.semak.size(); ++i) {
    out << (i > 0 ? ",[" : "[");
    for (size_t r = 0; r < v.vetuletek[i].size(); ++r) {
      if (r > 0) out << ',';
      // The projection lists hold row numbers of the final tableau, so the values are read from
      // there, limited to the columns of schema i.
      ertekeket_ir(out, v.vegso, v.semak[i], v.vetuletek[i][r]);
    }
    out << ']';
  }
  out << "],\"missing\":[";
  for (int32_t c = 0; c < v.vegso.oszlopszam; ++c) out << (c > 0 ? ",\"a\"" : "\"a\"");
  out << "]}";
}

void fuggosegeket_ir(std::ostream& out, const nevek& n, const vizsgalat& v) {
  out << '[';
  for (size_t k = 0; k < darab(v.f); ++k) {
    if (k > 0) out << ',';
    fuggoseget_kezd(out, n, bal(v.f, k), v.f.jobb[k]);
    // fuggoseget_kezd leaves its object open, which lets this member be added before the brace.
    out << ",\"preserved\":" << harmas(v.megorzott[k]) << '}';
  }
  out << ']';
}

void tobbeket_ir(std::ostream& out, const nevek& n, const modell& m) {
  out << '[';
  for (size_t k = 0; k < m.tobbek.size(); ++k) {
    out << (k > 0 ? ",{\"left\":" : "{\"left\":");
    nevsort_ir(out, n, oszlophalmaz(tobb_bal(m, m.tobbek[k])));
    out << ",\"right\":";
    nevsort_ir(out, n, oszlophalmaz(tobb_jobb(m, m.tobbek[k])));
    out << '}';
  }
  out << ']';
}

void primeket_ir(std::ostream& out, const nevek& n, const vizsgalat& v) {
  // Prime attributes depend on the full list of keys, so a search that was cut short gives null,
  // although the keys it found are still written under "keys".
  if (!v.kulcsok_kesz) {
    out << "null";
    return;
  }
  nevsort_ir(out, n, elemei(prim_oszlopok(v.kulcsok, v.m->oszlopok.size())));
}

void fedest_ir(std::ostream& out, const nevek& n, const vizsgalat& v) {
  if (!v.fedes_kesz) {
    out << "null";
    return;
  }
  out << '[';
  for (size_t k = 0; k < darab(v.fedes); ++k) {
    if (k > 0) out << ',';
    fuggoseget_kezd(out, n, bal(v.fedes, k), v.fedes.jobb[k]);
    out << '}';
  }
  out << ']';
}

// Indexed by the number of the form. The quotes are part of the entries because the first, for
// undecided, must come out as a bare null.
const char* const forma_nevek[] = {"null",    "\"1NF\"",  "\"2NF\"",
                                   "\"3NF\"", "\"BCNF\"", "\"4NF\""};

void format_ir(std::ostream& out, const nevek& n, const nevek& names,
               const normalforma& nf, const vetites& p) {
  out << "{\"form\":" << forma_nevek[nf.forma] << ",\"keys\":";
  if (nf.kulcsok_kesz) {
    halmazokat_ir(out, n, nf.kulcsok);
  } else {
    out << "null";
  }
  out << ",\"violation\":";
  // A multivalued violation has priority over a functional one. Its right side is a list, where
  // that of a functional dependency is a single name, so readers have to accept both shapes. With
  // form 0 no violation is given.
  if (nf.forma && nf.tobb_serto) {
    out << "{\"left\":";
    nevsort_ir(out, n, elemei(nf.serto_bal));
    out << ",\"right\":";
    nevsort_ir(out, n, elemei(nf.serto_jobbak));
    out << '}';
  } else if (nf.forma && nf.van_serto) {
    fuggoseget_kezd(out, n, elemei(nf.serto_bal), nf.serto_jobb);
    out << '}';
  } else {
    out << "null";
  }
  out << ",\"projected\":" << vetites_json(names, p).dump() << '}';
}

void javitast_ir(std::ostream& out, const nevek& n, const vizsgalat& v) {
  // Null covers both a join that needs no repair and a repair that was not found.
  if (v.vesztesegmentes || v.javitas != javitas_allapot::kesz) {
    out << "null";
    return;
  }
  out << '[';
  for (size_t i = 0; i < v.javitas_semak.size(); ++i) {
    if (i > 0) out << ',';
    nevsort_ir(out, n, v.javitas_semak[i]);
  }
  out << ']';
}

}  // namespace

void json_ir(std::ostream& out, const std::string& file, const vizsgalat& v) {
  const nevek n = json_idezetei(*v.m);
  // A second list of names, for the functions that build documents in memory. n would not do for
  // them: its entries are already quoted, and dump would escape those quotes again.
  const nevek names = json_nevei(*v.m);
  out << "{\"file\":" << json_idezet(file)
      << ",\"warnings\":" << figyelmeztetesek_json<nlohmann::ordered_json>(*v.m).dump()
      << ",\"attributes\":";
  nevsort_ir(out, n, sorszamok(n.size()));
  out << ",\"schemas\":[";
  for (size_t i = 0; i < v.semak.size(); ++i) {
    if (i > 0) out << ',';
    nevsort_ir(out, n, v.semak[i]);
  }
  // The verdict counts only once the join test has finished. complete_row is turned from an index
  // into a number from 1, so teljes_sor 2 is written as 3, the row labelled R3 in the text output;
  // a negative value means no such row and gives null.
  out << "],\"lossless\":" << (v.illesztes_kesz ? igaz(v.vesztesegmentes) : "null")
      << ",\"passes\":" << std::to_string(v.menetek) << ",\"complete_row\":"
      << (v.teljes_sor >= 0 ? std::to_string(v.teljes_sor + 1) : "null")
      << ",\"final_tableau\":";
  tablat_ir(out, v.vegso);
  out << ",\"counterexample\":";
  ellenpeldat_ir(out, v);
  out << ",\"dependencies\":";
  fuggosegeket_ir(out, n, v);
  out << ",\"mvds\":";
  tobbeket_ir(out, n, *v.m);
  out << ",\"preserving\":" << harmas(v.megorzo) << ",\"keys\":";
  halmazokat_ir(out, n, v.kulcsok);
  // Tells whether the list of keys just written is the full one.
  out << ",\"keys_complete\":" << igaz(v.kulcsok_kesz) << ",\"prime\":";
  primeket_ir(out, n, v);
  out << ",\"cover\":";
  fedest_ir(out, n, v);
  out << ",\"normal_forms\":[";
  for (size_t i = 0; i < v.formak.size(); ++i) {
    if (i > 0) out << ',';
    // formak and vetitesek must have an entry for each schema in the same order, since one index
    // is used for both.
    format_ir(out, n, names, v.formak[i], v.vetitesek[i]);
  }
  out << "],\"repair\":";
  javitast_ir(out, n, v);
  // The designs are made of U's columns, a list of each size at most.
  out << ",\"synthesis\":" << tervezet_json(names, v.f, v.szintezis, false).dump()
      << ",\"bcnf\":" << tervezet_json(names, v.f, v.bcnf, true).dump()
      << ",\"fourth_nf\":" << negyedik_json(names, v).dump() << '}';
}

void ellenorzest_ir(std::ostream& out, modell& m, const std::string& file,
                    const korlatok& keret) {
  vizsgalat v = vizsgalat_kezd(m, keret);
  // v is filled in only by this call, so it must come before json_ir. A nonzero result means a
  // rejected input, and then v.hiba, with the file's name in front, is the reason written. Either
  // way exactly one object goes out.
  if (vizsgal(v) != 0) {
    out << hibas_json(file, file + ": " + v.hiba, m).dump();
  } else {
    json_ir(out, file, v);
  }
}
