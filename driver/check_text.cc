/*
 * Writes a finished analysis as numbered sections of plain text, from the join test to the
 * designs. The section functions read the same const vizsgalat and write straight to the stream,
 * so one section leaves nothing for the next but its text. A check that did not run to its end is
 * reported as undecided, with its work limit or its reason, and the flag for that is tested before
 * the result is read. Long lists are streamed, while phrases and table cells are built as strings
 * first. Tables take two passes, the widths first and then the lines, because a column's width
 * depends on its last row too.
 */
#include "driver/check_text.h"

#include "chase/mvd.h"
#include "check/counterexample.h"
#include "check/keys.h"
#include "driver/messages.h"
#include "driver/reasons.h"
#include "driver/report.h"
#include "driver/table.h"
#include "driver/trace.h"
#include "input/text.h"

namespace {

const std::string behuz = "  ";

// Names of columns, separated by commas, written as they come: a sub-schema
// or a key can hold every name there is.
template <typename Columns>
void nevsort_ir(std::ostream& out, const std::vector<std::string>& n,
                const Columns& columns) {
  // The flag keeps the comma away from the first name, so an empty list writes nothing at all.
  // Columns 0 and 2 of A, B, C come out as A,C. Each number must be a valid index into n, as the
  // subscript does not check it.
  bool first = true;
  for (int32_t c : columns) {
    if (!first) out << ',';
    first = false;
    out << n[size_t(c)];
  }
}

// The same list as nevsort_ir writes, but as a string, for phrases handed to formaz and for cells
// that must be measured before they are written.
template <typename Columns>
std::string nevsor(const std::vector<std::string>& n, const Columns& columns) {
  std::string out;
  bool first = true;
  for (int32_t c : columns) {
    if (!first) out += ',';
    first = false;
    out += n[size_t(c)];
  }
  return out;
}

// Columns 0 and 1 with right side 2 over A, B, C give A,B->C. An empty left side leaves just ->C.
std::string fuggoseg(const std::vector<std::string>& n, oszlopsor left, int32_t right) {
  return nevsor(n, left) + "->" + n[size_t(right)];
}

std::string fuggoseg(const std::vector<std::string>& n, const halmaz& left,
                     int32_t right) {
  // The oszlopsor is only a pair of pointers into this vector, so the vector needs a name and must
  // live until the inner call has built its string.
  const std::vector<int32_t> columns = elemei(left);
  return fuggoseg(n, oszlopsor{columns.data(), columns.data() + columns.size()}, right);
}

// Keys A and B,C are written as {A}, {B,C}. The braces keep an empty key, {}, apart from no key at
// all, which writes nothing.
void kulcslistat_ir(std::ostream& out, const std::vector<std::string>& n,
                    const std::vector<halmaz>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    out << (i == 0 ? "{" : ", {");
    nevsort_ir(out, n, elemei(keys[i]));
    out << '}';
  }
}

// Indexes count from 0 and labels from 1, so schema 0 over A and B reads R1 (A,B). It gives the
// same text as sema_ir, as a string for a table cell.
std::string sema_szoveg(const vizsgalat& v, size_t i) {
  return "R" + std::to_string(i + 1) + " (" + nevsor(v.m->oszlopok, v.semak[i]) + ")";
}

// The number is passed twice: to P_, which chooses the wording by it, and to formaz, which prints
// it. The cast is there because uint64_t need not be the type that %llu expects.
std::string korlat(uint64_t keret) {
  return formaz(P_("munkakorlat: %llu muvelet", "munkakorlat: %llu muvelet", keret),
                static_cast<unsigned long long>(keret));
}

// A paragraph: as written under C, wrapped to the terminal's lines when
// translated, as the catalogs' texts come without line breaks.
std::string tordelve(const std::string& text) {
  return forditott() ? tordel(text) : text;
}

// For fixed texts only. Where a number has to be filled in, the callers run formaz first and give
// its result to tordelve, so that lines are broken on the final words.
std::string bekezdes(const char* text) {
  return tordelve(_(text));
}

// Row j of r over columns, labelled R<j+1> when labels; j < 0 is the
// heading, the names.
void sort_tolt(const vizsgalat& v, const std::vector<int32_t>& columns, int32_t j,
               bool labels, std::vector<std::string>& row) {
  // Callers pass the same vector for one row after another, so it has to be emptied here or the
  // cells of the previous row would stay in front.
  row.clear();
  // Labels add one cell in front, and the heading must have it too, though empty, or the names
  // would stand one column to the left of their values. With 3 given rows, j = 2 is labelled R3
  // and j = 3 is labelled R4+.
  if (labels) {
    // Rows the multivalued dependencies added are marked.
    row.push_back(j < 0 ? ""
                        : "R" + std::to_string(j + 1) + (j >= v.adott_sorok ? "+" : ""));
  }
  for (int32_t c : columns) {
    // The tableau is addressed by column first and by row second. The test on j also keeps the
    // heading's -1 from being used as a row index.
    row.push_back(j < 0 ? v.m->oszlopok[size_t(c)] : ertek(oszlop_jelei(v.vegso, c)[j]));
  }
}

// A table of rows of r over columns, headed by the names; each row labelled
// R1, R2, ... when labels. The final tableau can have millions of cells:
// each row is made twice, for the widths and for the line, and held alone.
void sorok_tablaja(std::ostream& out, const vizsgalat& v,
                   const std::vector<int32_t>& columns, const std::vector<int32_t>& rows,
                   bool labels) {
  // labels counts as 0 or 1 here, which makes room for the label cell that sort_tolt puts in
  // front.
  std::vector<size_t> widths(columns.size() + labels, 0);
  std::vector<std::string> row;
  sort_tolt(v, columns, -1, labels, row);
  szelesit(widths, row);
  // All the rows have to be measured before the first line goes out, since a wide value in the
  // last row moves the columns of the heading as well.
  for (int32_t j : rows) {
    sort_tolt(v, columns, j, labels, row);
    szelesit(widths, row);
  }
  // The heading is made again because the measuring pass has overwritten row with the data rows.
  sort_tolt(v, columns, -1, labels, row);
  sort_ir(out, widths, row, behuz);
  for (int32_t j : rows) {
    sort_tolt(v, columns, j, labels, row);
    sort_ir(out, widths, row, behuz);
  }
}

// Streams the names rather than joining them first, as a schema can be as wide as the whole
// attribute list.
void sema_ir(std::ostream& out, const vizsgalat& v, size_t i) {
  out << 'R' << i + 1 << " (";
  nevsort_ir(out, v.m->oszlopok, v.semak[i]);
  out << ')';
}

std::string tobb_szoveg(const modell& m, const tobb& t) {
  return nevsor(m.oszlopok, tobb_bal(m, t)) + "->>" + nevsor(m.oszlopok, tobb_jobb(m, t));
}

void fejlecet_ir(std::ostream& out, const std::string& file, const vizsgalat& v) {
  out << _("Bemenet: ") << file << '\n';
  out << _("Attributumok: ");
  nevsort_ir(out, v.m->oszlopok, sorszamok(v.m->oszlopok.size()));
  out << '\n' << _("Relaciosemak:\n");
  for (size_t i = 0; i < v.semak.size(); ++i) {
    out << behuz;
    sema_ir(out, v, i);
    out << '\n';
  }
  // Without multivalued dependencies their heading is left out too.
  if (v.m->tobbek.empty()) return;
  out << _("Tobberteku fuggosegek:\n");
  for (const tobb& t : v.m->tobbek) out << behuz << tobb_szoveg(*v.m, t) << '\n';
}

void illesztest_ir(std::ostream& out, const vizsgalat& v, bool utf8) {
  out << '\n' << _("1. Vesztesegmentes illesztes\n");
  out << formaz(
      P_("A tabla-modszer %llu menet utan allt meg. A vegso tabla:\n",
         "A tabla-modszer %llu menet utan allt meg. A vegso tabla:\n", v.menetek),
      static_cast<unsigned long long>(v.menetek));
  // The tableau is shown even when the test stopped at its limit; only the verdict below depends
  // on illesztes_kesz.
  sorok_tablaja(out, v, sorszamok(v.m->oszlopok.size()), sorszamok(size_t(v.vegso.sorok)),
                true);
  // Explains the + mark only if some row bears it. With 3 given rows and 5 at the end, these are
  // R4+ and R5+.
  if (v.vegso.sorok > v.adott_sorok) {
    out << bekezdes("A + jelu sorokat a tobberteku fuggosegek adtak a tablahoz.\n");
  }
  // Has to return before vesztesegmentes is read, as that is a verdict only once the test has
  // finished. The work limit shown comes from v.keret, but the row limit is the default value of
  // tobb_korlat.
  if (!v.illesztes_kesz) {
    out << tordelve(formaz(_("Nem dontott: a tabla-modszer elerte a korlatot (%s, "
                             "legfeljebb %llu sor).\n"),
                           korlat(v.keret.tobb).c_str(),
                           static_cast<unsigned long long>(tobb_korlat{}.sorok)));
    return;
  }
  magyarazat(out, *v.m, v.vesztesegmentes);
  out << itelet_szoveg(v.vesztesegmentes, utf8) << '\n';
}

void ellenpeldat_ir(std::ostream& out, const vizsgalat& v) {
  out << '\n' << _("2. Ellenpelda\n");
  // The order of the three tests matters: first whether the join test was decided, then whether it
  // was lossless, and only for a lossy join whether the projections were made.
  if (!v.illesztes_kesz) {
    out << _("Nem dontott: a tabla-modszer nem dontott.\n");
    return;
  }
  if (v.vesztesegmentes) {
    out << _("Nincs: az illesztes vesztesegmentes.\n");
    return;
  }
  // The join is known to be lossy here, so anything but igen means that the counterexample itself
  // was not worked out, and the cell limit is given as the reason.
  if (v.ellenpelda != dontes::igen) {
    out << formaz(P_("Nem dontott: a vetuletek tul nagyok (munkakorlat: %llu cella).\n",
                     "Nem dontott: a vetuletek tul nagyok (munkakorlat: %llu cella).\n",
                     v.keret.ellenpelda),
                  static_cast<unsigned long long>(v.keret.ellenpelda));
    return;
  }
  out << bekezdes(
      "Az r relacio a vegso tabla: soronkent egy sor, jelenkent egy ertek (a, b1, "
      "b2, ...,\noszloponkent kulon). r kielegit minden fuggoseget, mert a "
      "tabla-modszer valtozas\nnelkul ert veget.\n");
  // v.vetuletek[i] holds row numbers of the final tableau, not values. The i-th projection is
  // therefore that same tableau, cut down to the columns of schema i and to the rows listed.
  for (size_t i = 0; i < v.semak.size(); ++i) {
    out << formaz(_("r vetulete az R%zu semara (%s):\n"), i + 1,
                  nevsor(v.m->oszlopok, v.semak[i]).c_str());
    sorok_tablaja(out, v, v.semak[i], v.vetuletek[i], false);
  }
  out << bekezdes(
      "A vetuletek illesztese tartalmazza a csupa a-bol allo sort, r viszont nem:\n");
  std::vector<size_t> widths(v.m->oszlopok.size(), 1);  // an "a" under each name
  // The vector of names serves as a row of cells itself. A column named AB widens its place from 1
  // to 2, and the a below it is padded to match.
  szelesit(widths, v.m->oszlopok);
  sort_ir(out, widths, v.m->oszlopok, behuz);
  sort_ir(out, widths, std::vector<std::string>(v.m->oszlopok.size(), "a"), behuz);
}

// Indexed by the numeric value of a dontes, so the order has to stay nem, igen, nyitott as in the
// enum. The words are only marked here and are translated where they are used.
const char* const megorzes_szavai[] = {N_("nem orzodik meg"), N_("megorzodik"),
                                       N_("nem dontott")};

// Makes both cells of dependency k: the dependency and its own verdict. It is called once to
// measure and once to write, so a single row is in memory at a time.
void megorzes_sora(const vizsgalat& v, size_t k, std::vector<std::string>& row) {
  row.assign({fuggoseg(v.m->oszlopok, bal(v.f, k), v.f.jobb[k]),
              _(megorzes_szavai[int(v.megorzott[k])])});
}

// A line for each dependency, of which there can be millions, then the
// lost ones again.
void megorzest_ir(std::ostream& out, const vizsgalat& v) {
  out << '\n' << _("3. Fuggosegek megorzese\n");
  if (darab(v.f) == 0) out << _("Nincs fuggoseg.\n");
  std::vector<size_t> widths(2, 0);
  std::vector<std::string> row;
  bool lost = false;
  // The measuring pass also notes whether any dependency is lost, which saves a separate scan
  // before the last list.
  for (size_t k = 0; k < darab(v.f); ++k) {
    megorzes_sora(v, k, row);
    szelesit(widths, row);
    lost = lost || v.megorzott[k] == dontes::nem;
  }
  for (size_t k = 0; k < darab(v.f); ++k) {
    megorzes_sora(v, k, row);
    sort_ir(out, widths, row, behuz);
  }
  if (!v.m->tobbek.empty()) {
    out << bekezdes("(A tobberteku fuggosegeket a megorzes nem vizsgalja.)\n");
  }
  if (v.megorzo == dontes::igen) out << _("A felbontas megorzi a fuggosegeket.\n");
  if (v.megorzo == dontes::nyitott) {
    out << formaz(_("Nem dontott: a vizsgalat elerte a korlatot (%s).\n"),
                  korlat(v.keret.megorzes).c_str());
  }
  // This goes by the verdicts of the single dependencies, not by v.megorzo, so the heading below
  // is written exactly when at least one line follows it.
  if (!lost) return;
  out << _("A felbontas nem orzi meg a fuggosegeket. Elveszett:\n");
  for (size_t k = 0; k < darab(v.f); ++k) {
    if (v.megorzott[k] == dontes::nem) {
      out << behuz << fuggoseg(v.m->oszlopok, bal(v.f, k), v.f.jobb[k]) << '\n';
    }
  }
}

void kulcsokat_ir(std::ostream& out, const vizsgalat& v) {
  out << '\n' << _("4. Kulcsok\n");
  // The keys found are listed even if the search was cut short; the message after them then says
  // that there may be more.
  for (const halmaz& k : v.kulcsok) {
    out << behuz;
    nevsort_ir(out, v.m->oszlopok, elemei(k));
    out << '\n';
  }
  // Prime attributes are those that occur in some key, so they cannot be told from a partial list:
  // if A was found as a key and B was not reached, B would be missing. Hence the return before
  // prim_oszlopok.
  if (!v.kulcsok_kesz) {
    out << formaz(_("A kereses elerte a korlatot (%s): lehet tobb kulcs is.\n"
                    "Elsodleges attributumok: nem dontott.\n"),
                  korlat(v.keret.kulcsok).c_str());
    return;
  }
  out << _("Elsodleges attributumok: ");
  nevsort_ir(out, v.m->oszlopok, elemei(prim_oszlopok(v.kulcsok, v.m->oszlopok.size())));
  out << '\n';
}

void fedest_ir(std::ostream& out, const vizsgalat& v) {
  out << '\n' << _("5. Minimalis fedes\n");
  // An unfinished cover must not fall through to the lines below, where a list with no members
  // would read as a proven empty cover.
  if (!v.fedes_kesz) {
    out << formaz(_("Nem dontott: a kereses elerte a korlatot (%s).\n"),
                  korlat(v.keret.fedes).c_str());
    return;
  }
  if (darab(v.fedes) == 0) out << _("Ures: nincs nem trivialis fuggoseg.\n");
  for (size_t k = 0; k < darab(v.fedes); ++k) {
    out << behuz << fuggoseg(v.m->oszlopok, bal(v.fedes, k), v.fedes.jobb[k]) << '\n';
  }
}

// Indexed by the number of the form, from 0 for undecided to 5 for 4NF. The order counts twice,
// since formak_sora takes the entry after a schema's form as the one it fails to reach.
const char* const forma_nevek[] = {N_("nem dontott"), "1NF", "2NF", "3NF", "BCNF", "4NF"};

// A form's name; only "not decided" is a word.
const char* forma_neve(int forma) {
  return forma == 0 ? _(forma_nevek[0]) : forma_nevek[forma];
}

std::string akadaly_szoveg(const vizsgalat& v, akadaly ok) {
  switch (ok) {
    case akadaly::sajat:
      return formaz(_("a sema korlatja, %s"), korlat(v.keret.sema).c_str());
    case akadaly::osszes:
      return formaz(_("az osszes sema korlatja, %s"), korlat(v.keret.formak).c_str());
    case akadaly::szeles:
      return _("64-nel tobb oszlop reszhalmazait kellene vegignezni");
    case akadaly::nincs:
    case akadaly::fedes:
      break;
  }
  return "";
}

// Fills the three cells of a schema's line. The third holds the obstacle if the form is undecided,
// the violating dependency if there is one, and otherwise stays empty, so that the row still has
// three cells to measure.
void formak_sora(const vizsgalat& v, size_t i, std::vector<std::string>& row) {
  const normalforma& nf = v.formak[i];
  row.assign({sema_szoveg(v, i), forma_neve(nf.forma), ""});
  if (nf.forma == 0) {
    row[2] = "(" + akadaly_szoveg(v, nf.ok) + ")";
  } else if (nf.tobb_serto) {
    // A multivalued violation can only concern 4NF, so the form is named outright. The joined
    // string is a temporary, but it lives until the end of the whole expression, so its c_str() is
    // still valid while formaz runs.
    row[2] = formaz(_("nem %s: %s"), "4NF",
                    (nevsor(v.m->oszlopok, elemei(nf.serto_bal)) + "->>" +
                     nevsor(v.m->oszlopok, elemei(nf.serto_jobbak)))
                        .c_str());
  } else if (nf.van_serto) {
    // The witness breaks the next form up: for forma 2 the cell reads "nem 3NF: " and the
    // dependency. This needs forma below 5, the last index of forma_nevek.
    row[2] = formaz(_("nem %s: %s"), forma_nevek[nf.forma + 1],
                    fuggoseg(v.m->oszlopok, nf.serto_bal, nf.serto_jobb).c_str());
  }
}

// The counterpart of akadaly_szoveg for projections, with limits of its own: v.keret.vetitesek for
// all schemas and v.keret.vetites for one. Whatever is neither fedes nor osszes is put down to the
// single schema's limit.
std::string vetites_akadaly(const vizsgalat& v, akadaly ok) {
  if (ok == akadaly::fedes) return _("a minimalis fedes nem dolt el");
  if (ok == akadaly::osszes)
    return formaz(_("az osszes sema korlatja, %s"), korlat(v.keret.vetitesek).c_str());
  return formaz(_("a sema korlatja, %s"), korlat(v.keret.vetites).c_str());
}

// F projected on each sub-schema: what a student lists by hand.
void vetiteseket_ir(std::ostream& out, const vizsgalat& v) {
  out << _("A semak vetitett fuggosegei (minimalis fedes):\n");
  for (size_t i = 0; i < v.vetitesek.size(); ++i) {
    const vetites& p = v.vetitesek[i];
    out << behuz << 'R' << i + 1 << ": ";
    // An undecided projection ends its own line and the loop goes on, as the other schemas may
    // well have been finished.
    if (!p.kesz) {
      out << _("nem dontott") << " (" << vetites_akadaly(v, p.ok) << ")\n";
      continue;
    }
    // A finished projection without members gets a word, so that it is not taken for one that was
    // not decided.
    if (darab(p.tagok) == 0) out << _("nincs");
    for (size_t k = 0; k < darab(p.tagok); ++k) {
      out << (k > 0 ? ", " : "")
          << fuggoseg(v.m->oszlopok, bal(p.tagok, k), p.tagok.jobb[k]);
    }
    out << '\n';
  }
}

// The form of each sub-schema with the witness or what stopped it, then
// the keys of each, which can be many.
void formakat_ir(std::ostream& out, const vizsgalat& v) {
  out << '\n' << _("6. Normalformak\n");
  std::vector<size_t> widths(3, 0);
  std::vector<std::string> row;
  for (size_t i = 0; i < v.formak.size(); ++i) {
    formak_sora(v, i, row);
    szelesit(widths, row);
  }
  for (size_t i = 0; i < v.formak.size(); ++i) {
    formak_sora(v, i, row);
    sort_ir(out, widths, row, behuz);
  }
  // With no schemas there are no keys or projections to list either, so their headings are
  // skipped.
  if (v.formak.empty()) return;
  out << _("A semak kulcsai:\n");
  for (size_t i = 0; i < v.formak.size(); ++i) {
    const normalforma& nf = v.formak[i];
    out << behuz << 'R' << i + 1 << ": ";
    // Unlike section 4, a partial list of keys is not shown here: a schema has either all of its
    // keys or the word for undecided.
    if (nf.kulcsok_kesz) {
      kulcslistat_ir(out, v.m->oszlopok, nf.kulcsok);
    } else {
      out << _("nem dontott");
    }
    out << '\n';
  }
  vetiteseket_ir(out, v);
}

void javitast_ir(std::ostream& out, const vizsgalat& v) {
  out << '\n' << _("7. Javitas\n");
  // As in section 2, the join verdict is looked at first, and v.javitas only for a join known to
  // be lossy.
  if (!v.illesztes_kesz) {
    out << _("Nem dontott: a tabla-modszer nem dontott.\n");
    return;
  }
  if (v.vesztesegmentes) {
    out << _("Nem kell: az illesztes vesztesegmentes.\n");
    return;
  }
  switch (v.javitas) {
    case javitas_allapot::kesz:
      out << _("Hozzaadando relaciosemak:\n");
      for (size_t i = 0; i < v.javitas_semak.size(); ++i) {
        // Numbering goes on after the schemas of the input: with 3 of them, the first one to add
        // is R4.
        out << behuz << 'R' << v.m->relaciok.size() + i + 1 << " (";
        nevsort_ir(out, v.m->oszlopok, v.javitas_semak[i]);
        out << ")\n";
      }
      out << bekezdes(
          "A tabla-modszer szerint igy a felbontas vesztesegmentes, es egyik "
          "hozzaadott\nsema sem hagyhato el.\n");
      return;
    case javitas_allapot::korlat:
      out << tordelve(formaz(P_("Nem dontott: a tabla-modszer probai elertek a korlatot "
                                "(munkakorlat: %llu cella).\n",
                                "Nem dontott: a tabla-modszer probai elertek a korlatot "
                                "(munkakorlat: %llu cella).\n",
                                v.keret.javitas),
                             static_cast<unsigned long long>(v.keret.javitas)));
      return;
    case javitas_allapot::lehetetlen:
      out << _("Nincs: attributum nelkul egy sor sem lehet csupa a-jel.\n");
      return;
    case javitas_allapot::hiba:
      out << _("Nem dontott: ") << v.javitas_hiba << ".\n";
      return;
  }
}

std::string zarojelben(const vizsgalat& v, const std::vector<int32_t>& columns) {
  return "(" + nevsor(v.m->oszlopok, columns) + ")";
}

// Puts one step into a sentence. The value of fajta decides which fields of the step are read, and
// tobbel chooses the 4NF wording for the two kinds that both decompositions use, egesz and vagas.
std::string lepes_szoveg(const vizsgalat& v, const tervlepes& l, bool tobbel = false) {
  const std::vector<std::string>& n = v.m->oszlopok;
  switch (l.fajta) {
    case lepesfajta::csoport: {
      // Without companion left sides the schema comes from a single group, and the shorter
      // sentence will do.
      if (l.tars_bal.empty()) {
        return formaz(_("A minimalis fedes %s csoportja: %s"),
                      (nevsor(n, l.bal) + "->" + nevsor(n, l.jobbak)).c_str(),
                      zarojelben(v, l.sema).c_str());
      }
      // A left side whose members all went is written alone.
      auto group = [&](const std::vector<int32_t>& left,
                       const std::vector<int32_t>& right) {
        return nevsor(n, left) + (right.empty() ? "" : "->" + nevsor(n, right));
      };
      std::string groups = group(l.bal, l.jobbak);
      // tars_bal and tars_jobb run in parallel, so they must be of equal length. With A->C as the
      // main group and a companion B whose right side is empty, the result is "A->C es B".
      for (size_t i = 0; i < l.tars_bal.size(); ++i)
        groups += _(" es ") + group(l.tars_bal[i], l.tars_jobb[i]);
      return formaz(_("A minimalis fedes %s csoportjai (egyenerteku bal oldalak, egy "
                      "semaba): %s"),
                    groups.c_str(), zarojelben(v, l.sema).c_str());
    }
    case lepesfajta::kulcs:
      return formaz(_("Egyik sema sem tartalmaz kulcsot, hozzaadva a kulcs: %s"),
                    zarojelben(v, l.sema).c_str());
    case lepesfajta::benne:
      // sema is the schema left out and egyik the one that contains it; swapping them would turn
      // the sentence round.
      return formaz(_("%s elhagyva, mert resze ennek: %s"), zarojelben(v, l.sema).c_str(),
                    zarojelben(v, l.egyik).c_str());
    case lepesfajta::marad:
      return _("A 3NF szintezis minden semaja BCNF-ben van: ez a BCNF felbontas");
    case lepesfajta::atmeno:
      // Only the first member of jobbak is printed, so a step of this kind must have at least one.
      return formaz(
          _("%s elhagyva: az egyenerteku bal oldalakkal a tobbi fuggosegbol kovetkezik"),
          fuggoseg(n, oszlopsor{l.bal.data(), l.bal.data() + l.bal.size()}, l.jobbak[0])
              .c_str());
    case lepesfajta::egesz:
      return tobbel ? _("Az attributumok egesze 4NF-ben van: ez a 4NF felbontas")
                    : _("Az attributumok egesze BCNF-ben van: ez a BCNF felbontas");
    // A split is the one kind that leaves the switch; its sentence is made below, in a 4NF and a
    // BCNF version.
    case lepesfajta::vagas:
      break;
  }
  if (tobbel) {
    // A multivalued dependency is shown with its whole right side, while the BCNF sentence below
    // shows only the first member of it.
    return formaz(_("%s nincs 4NF-ben: %s serti; kettevagva: %s es %s"),
                  zarojelben(v, l.sema).c_str(),
                  (nevsor(n, l.bal) + "->>" + nevsor(n, l.jobbak)).c_str(),
                  zarojelben(v, l.egyik).c_str(), zarojelben(v, l.masik).c_str());
  }
  const oszlopsor x{l.bal.data(), l.bal.data() + l.bal.size()};
  // The plus sign after the left side marks its closure. An empty left side is written as {}
  // there, since a lone + would tell the reader nothing.
  return formaz(_("%s nincs BCNF-ben: %s serti; %s+ alapjan kettevagva: %s es %s"),
                zarojelben(v, l.sema).c_str(), fuggoseg(n, x, l.jobbak[0]).c_str(),
                (l.bal.empty() ? "{}" : nevsor(n, l.bal)).c_str(),
                zarojelben(v, l.egyik).c_str(), zarojelben(v, l.masik).c_str());
}

// Indexed by a verdict turned into a number: 0 is no, 1 is yes and 2 is undecided, so the order is
// fixed.
const char* const igen_nem[] = {N_("nem"), N_("igen"), N_("nem dontott")};

// Whether a design preserves the dependencies, and those it loses.
void elveszettet_ir(std::ostream& out, const vizsgalat& v, const tervezet& t) {
  out << _("Megorzi a fuggosegeket: ") << _(igen_nem[int(t.megorzo)]) << '\n';
  if (t.elveszett.empty()) return;
  out << _("Elveszett:\n");
  // The entries of t.elveszett are indexes into v.f, the dependencies of the input, and not into
  // the minimal cover.
  for (size_t k : t.elveszett) {
    out << behuz << fuggoseg(v.m->oszlopok, bal(v.f, k), v.f.jobb[k]) << '\n';
  }
}

// A design: its steps, numbered, its schemas with their forms, and its
// proofs.
void tervezetet_ir(std::ostream& out, const vizsgalat& v, const tervezet& t,
                   uint64_t keret, bool bcnf) {
  if (!t.kesz) {
    // An input without attributes gets a sentence of its own, because there no limit was reached
    // and there is simply nothing to design.
    if (v.m->oszlopok.empty()) {
      out << _("Nincs: attributum nelkul nincs sema.\n");
    } else {
      out << _("Nem dontott: ") << ok_szovege("", t.miert);
      // keret is used only here, and only if t.korlat says that a limit was the cause. The caller
      // passes the limit that belongs to the design in question.
      if (t.korlat) out << " (" << korlat(keret) << ")";
      out << ".\n";
    }
    return;
  }
  out << _("Lepesek:\n");
  for (size_t i = 0; i < t.lepesek.size(); ++i) {
    out << behuz << i + 1 << ". " << lepes_szoveg(v, t.lepesek[i]) << '\n';
  }
  out << _("Relaciosemak:\n");
  std::vector<size_t> widths(2, 0);
  // These rows are kept between the two passes, rather than made twice as in sorok_tablaja.
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < t.semak.size(); ++i) {
    // The letter S keeps the schemas of a design apart from the R1, R2, ... of the input. formak
    // runs in parallel with semak.
    rows.push_back({"S" + std::to_string(i + 1) + " " + zarojelben(v, t.semak[i]),
                    forma_neve(t.formak[i])});
    szelesit(widths, rows.back());
  }
  for (const std::vector<std::string>& row : rows) sort_ir(out, widths, row, behuz);
  out << _("Vesztesegmentes (tabla-modszer): ") << _(igen_nem[int(t.vesztesegmentes)])
      << '\n';
  // Only the BCNF design goes on to list the lost dependencies; for the synthesis the verdict
  // alone is written.
  if (bcnf) {
    elveszettet_ir(out, v, t);
  } else {
    out << _("Megorzi a fuggosegeket: ") << _(igen_nem[int(t.megorzo)]) << '\n';
  }
}

// The 4NF decomposition: its splits, schemas, the chase's proof and the
// functional dependencies it loses.
void negyediket_ir(std::ostream& out, const vizsgalat& v) {
  const tervezet& t = v.negyedik_nf;
  if (!t.kesz) {
    out << _("Nem dontott: ") << ok_szovege("", t.miert);
    // The limit shown is v.keret.bcnf, the same figure that section 9 gives.
    if (t.korlat) out << " (" << korlat(v.keret.bcnf) << ")";
    out << ".\n";
    return;
  }
  out << _("Lepesek:\n");
  for (size_t i = 0; i < t.lepesek.size(); ++i) {
    // The last argument selects the 4NF wording, in which a violation is written with ->>.
    out << behuz << i + 1 << ". " << lepes_szoveg(v, t.lepesek[i], true) << '\n';
  }
  out << _("Relaciosemak:\n");
  for (size_t i = 0; i < t.semak.size(); ++i) {
    out << behuz << 'S' << i + 1 << ' ' << zarojelben(v, t.semak[i]) << '\n';
  }
  out << _("Vesztesegmentes (tabla-modszer): ") << _(igen_nem[int(t.vesztesegmentes)])
      << '\n';
  elveszettet_ir(out, v, t);
}

}  // namespace

void hibas_szoveg(std::ostream& out, const std::string& file, const std::string& reason) {
  out << _("Bemenet: ") << file << '\n' << _("Hibas bemenet: ") << ok_szovege(file, reason) << '\n';
}

void vizsgalat_szoveg(std::ostream& out, const std::string& file, const vizsgalat& v,
                      bool utf8) {
  fejlecet_ir(out, file, v);
  illesztest_ir(out, v, utf8);
  ellenpeldat_ir(out, v);
  megorzest_ir(out, v);
  kulcsokat_ir(out, v);
  fedest_ir(out, v);
  formakat_ir(out, v);
  javitast_ir(out, v);
  out << '\n' << _("8. 3NF szintezis\n");
  tervezetet_ir(out, v, v.szintezis, v.keret.szintezis, false);
  out << '\n' << _("9. BCNF felbontas\n");
  tervezetet_ir(out, v, v.bcnf, v.keret.bcnf, true);
  // Section 10 is written only when the analysis holds multivalued dependencies; otherwise the
  // text ends with section 9.
  if (v.tobbek.bal.empty()) return;
  out << '\n' << _("10. 4NF felbontas\n");

  negyediket_ir(out, v);
}
