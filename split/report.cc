/*
 * Renders a split and its join check either as sentences for a reader or as one ordered JSON
 * object. Both public functions only read their arguments and take the same path: the parts, the
 * broken dependencies, the notes, and last the join result. They differ in how strings pass
 * through: the text form shows names with lathato and takes its sentences from the message
 * catalogs, while the JSON form has fixed English field names and converts strings with
 * json_szoveg. Row indices of broken keys and dependencies count from 0 in the records and from 1
 * in both outputs.
 */
#include "split/report.h"

#include "driver/encoding.h"
#include "driver/messages.h"
#include "input/text.h"
#include "split/sql.h"

namespace {

std::string nev(const std::string& n) {
  return "\"" + lathato(n) + "\"";
}

// An empty cs gives "()". The indices are not checked here, so they must lie within the table's
// columns, as felosztas_hibaja requires.
std::string oszlopok(const felosztas& f, const std::vector<int32_t>& cs) {
  std::string out = "(";
  for (size_t i = 0; i < cs.size(); ++i)
    out += (i ? ", " : "") + lathato(f.t.oszlopok[size_t(cs[i])]);
  return out + ")";
}

// A sentence of the report on a line of its own after indent blanks: as
// written under C, and under a catalog wrapped to 80 columns, as the
// catalogs' texts come without line breaks; an indented sentence goes on two
// blanks deeper, so that it still reads as a part of the table above it.
std::string mondat(size_t indent, const std::string& text) {
  const std::string lead(indent, ' ');
  // Without a catalog in use the sentence stays on one line, however long it is.
  if (!forditott()) return lead + text + "\n";
  if (indent == 0) return tordel(text) + "\n";
  // Continuation lines start with lead and two more blanks, so the wrap width leaves room for
  // both: at indent 2 the text gets 76 columns, and 4 + 76 makes 80. The subtraction is unsigned,
  // so indent must not pass 78; the callers here pass 0 or 2.
  const std::string wrapped = tordel(text, 80 - indent - 2);
  std::string out = lead;
  for (char c : wrapped) out += c == '\n' ? "\n" + lead + "  " : std::string(1, c);
  return out + "\n";
}

// Only values of text columns are quoted. A text value that reads NULL therefore comes out as
// "NULL" with quotes, apart from the bare NULL of a missing value.
std::string ertek_szoveg(const ertek& e, tipus t) {
  if (e.null) return "NULL";
  return t == tipus::szoveg ? nev(e.bajtok) : e.bajtok;
}

void resz_szoveg(const felosztas& f, const resz& r, std::string& out) {
  // The row count is passed twice: to P_ to choose the singular or plural form, and as the number
  // printed.
  out += formaz(P_("%s (%llu sor):", "%s (%llu sor):", r.sorai.size()),
                nev(r.nev).c_str(), (unsigned long long)r.sorai.size());
  // The type names are SQLite's whatever engine the split is written for; resz_json uses the same
  // ones, so the two reports agree.
  for (size_t i = 0; i < r.oszlopok.size(); ++i) {
    const size_t c = size_t(r.oszlopok[i]);
    out += std::string(i ? ", " : " ") + lathato(f.t.oszlopok[c]) + " " +
           tipus_neve(f.tipusok[c], nyelv::sqlite);
  }
  out += "\n";
  // The order of the tests matters. The primary key is taken first, then a key the data break, so
  // the two branches after them deal only with keys that hold.
  for (size_t k = 0; k < r.kulcsok.size(); ++k) {
    const reszkulcs& kulcs = r.kulcsok[k];
    const std::string ks = oszlopok(f, kulcs.oszlopok);
    if (k == 0 && r.elsodleges) {
      out += "  " + formaz(_("elsodleges kulcs: %s"), ks.c_str()) + "\n";
    } else if (!kulcs.tartja) {
      // sor1 and sor2 are indices from 0, so the pair 0 and 4 is reported as rows 1 and 5.
      out += mondat(2, formaz(_("a(z) %s kulcs nem all az adatokon (a %u. es a %u. sor "
                                "egyezik rajta), nincs deklaralva"),
                              ks.c_str(), kulcs.sor1 + 1, kulcs.sor2 + 1));
    } else if (kulcs.oszlopok.empty()) {
      // All rows agree on no columns at all, so an empty key that holds means the part has at most
      // one distinct row.
      out += mondat(2, _("ures kulcs: legfeljebb egy sora lehet"));
    } else {
      out += mondat(
          2, formaz(kulcs.nullos
                        ? _("egyedi: %s (oszlopaiban NULL van: UNIQUE, nem PRIMARY KEY)")
                        : _("egyedi: %s"),
                    ks.c_str()));
    }
  }
  // Only the target's name follows the arrow: the foreign key is kept as source columns, which
  // have the same names in both parts.
  for (const idegen_kulcs& i : r.idegenek)
    out += "  " +
           formaz(_("idegen kulcs: %s -> %s"), oszlopok(f, i.oszlopok).c_str(),
                  nev(f.reszek[i.cel].nev).c_str()) +
           "\n";
}

// Written without blanks, as in "a,b->c"; an empty left side leaves "->c", a column that is
// constant.
std::string fugg_szoveg(const felosztas& f, const sertes& s) {
  std::string out;
  for (size_t i = 0; i < s.bal.size(); ++i)
    out += (i ? "," : "") + lathato(f.t.oszlopok[size_t(s.bal[i])]);
  return out + "->" + lathato(f.t.oszlopok[size_t(s.jobb)]);
}

void osszevetes_szoveg(const felosztas& f, const osszevetes& o, std::string& out) {
  // A lossless join ends the text here; the counts of extra and missing rows and the examples
  // belong to the other case only.
  if (vesztesegmentes(o)) {
    out += mondat(0, formaz(P_("osszekapcsolas: a %s nezet visszaadja a forras %llu "
                               "kulonbozo sorat: vesztesegmentes",
                               "osszekapcsolas: a %s nezet visszaadja a forras %llu "
                               "kulonbozo sorat: vesztesegmentes",
                               o.forras_sorok),
                            nev(f.nev).c_str(), (unsigned long long)o.forras_sorok));
    return;
  }
  // The sentence holds four numbers but has one plural choice, which follows the first of them,
  // the joined row count.
  out += mondat(0, formaz(P_("osszekapcsolas: a %s nezet %llu sort ad a forras %llu "
                             "kulonbozo sora helyett (%llu tobblet, %llu hianyzo sor): "
                             "nem vesztesegmentes",
                             "osszekapcsolas: a %s nezet %llu sort ad a forras %llu "
                             "kulonbozo sora helyett (%llu tobblet, %llu hianyzo sor): "
                             "nem vesztesegmentes",
                             o.osszekapcsolt),
                          nev(f.nev).c_str(), (unsigned long long)o.osszekapcsolt,
                          (unsigned long long)o.forras_sorok,
                          (unsigned long long)o.tobblet, (unsigned long long)o.hianyzo));
  for (const pelda& p : o.peldak) {
    std::string sor = "(";
    // The column's place in the example row also picks its type from f.tipusok, so an example row
    // must follow the source's column order and be no wider than the table.
    for (size_t c = 0; c < p.sor.size(); ++c)
      sor += (c ? ", " : "") + ertek_szoveg(p.sor[c], f.tipusok[c]);
    out += "  " + formaz(_("tobblet sor: %s"), (sor + ")").c_str()) + "\n";
    // forrasai runs parallel to f.reszek, entry i naming the source row that part i gave. The loop
    // stops at the shorter of the two, and the number is printed as stored, with nothing added,
    // here and in the JSON.
    for (size_t i = 0; i < f.reszek.size() && i < p.forrasai.size(); ++i)
      out += "    " +
             formaz(_("%s: a forras %llu. sorabol"), nev(f.reszek[i].nev).c_str(),
                    (unsigned long long)p.forrasai[i]) +
             "\n";
  }
}

// Starting from an explicit array makes an empty list come out as [] and not as null, which
// resz_json keeps for a part without a primary key.
nlohmann::ordered_json nevek(const felosztas& f, const std::vector<int32_t>& cs) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int32_t c : cs) out.push_back(json_szoveg(f.t.oszlopok[size_t(c)]));
  return out;
}

nlohmann::ordered_json resz_json(const felosztas& f, const resz& r) {
  // ordered_json keeps the order of insertion, so the order of these assignments is the order of
  // the fields in the output.
  nlohmann::ordered_json t;
  t["name"] = json_szoveg(r.nev);
  t["columns"] = nevek(f, r.oszlopok);
  nlohmann::ordered_json tipusok = nlohmann::ordered_json::array();
  for (int32_t c : r.oszlopok)
    tipusok.push_back(tipus_neve(f.tipusok[size_t(c)], nyelv::sqlite));
  t["types"] = std::move(tipusok);
  // A default-made JSON value is null. Reading kulcsok[0] relies on elsodleges being set only when
  // there is a first key, which felosztas_hibaja checks.
  t["primary_key"] =
      r.elsodleges ? nevek(f, r.kulcsok[0].oszlopok) : nlohmann::ordered_json();
  nlohmann::ordered_json egyedi = nlohmann::ordered_json::array(),
                         nem_all = nlohmann::ordered_json::array();
  // Counting starts past the primary key, if there is one, so that it is not listed again under
  // unique.
  for (size_t k = r.elsodleges ? 1 : 0; k < r.kulcsok.size(); ++k) {
    const reszkulcs& kulcs = r.kulcsok[k];
    // An empty key that holds goes into neither list; only the text report mentions it. A key with
    // NULL in its columns is listed as unique without a mark.
    if (kulcs.tartja && !kulcs.oszlopok.empty())
      egyedi.push_back(nevek(f, kulcs.oszlopok));
    // The nested braces build an object whose rows field is an array: sor1 = 1 and sor2 = 4 give
    // "rows": [2, 5].
    if (!kulcs.tartja)
      nem_all.push_back({{"columns", nevek(f, kulcs.oszlopok)},
                         {"rows", {kulcs.sor1 + 1, kulcs.sor2 + 1}}});
  }
  t["unique"] = std::move(egyedi);
  nlohmann::ordered_json idegen = nlohmann::ordered_json::array();
  for (const idegen_kulcs& i : r.idegenek)
    idegen.push_back({{"columns", nevek(f, i.oszlopok)},
                      {"references", json_szoveg(f.reszek[i.cel].nev)}});
  t["foreign_keys"] = std::move(idegen);
  t["rows"] = r.sorai.size();
  t["keys_not_held"] = std::move(nem_all);
  return t;
}

nlohmann::ordered_json osszevetes_json(const felosztas& f, const osszevetes& o) {
  nlohmann::ordered_json j;
  j["lossless"] = vesztesegmentes(o);
  j["source_rows"] = o.forras_sorok;
  j["joined_rows"] = o.osszekapcsolt;
  j["extra_rows"] = o.tobblet;
  j["missing_rows"] = o.hianyzo;
  nlohmann::ordered_json peldak = nlohmann::ordered_json::array();
  for (const pelda& p : o.peldak) {
    nlohmann::ordered_json sor = nlohmann::ordered_json::array(),
                           honnan = nlohmann::ordered_json::array();
    // Values of number columns are written as JSON strings too, so that their digits stay as the
    // table has them; only NULL becomes a JSON null.
    for (const ertek& e : p.sor)
      sor.push_back(e.null ? nlohmann::ordered_json()
                           : nlohmann::ordered_json(json_szoveg(e.bajtok)));
    for (size_t i = 0; i < f.reszek.size() && i < p.forrasai.size(); ++i)
      honnan.push_back(
          {{"table", json_szoveg(f.reszek[i].nev)}, {"source_row", p.forrasai[i]}});
    peldak.push_back({{"row", std::move(sor)}, {"from", std::move(honnan)}});
  }
  j["examples"] = std::move(peldak);
  return j;
}

}  // namespace

std::string jelentes_szoveg(const felosztas& f, const osszevetes& o,
                            const std::vector<std::string>& megjegyzesek) {
  std::string out;
  for (const resz& r : f.reszek) resz_szoveg(f, r, out);
  // f.sertesek holds only the dependencies the data break, so a split without any adds no line
  // here.
  for (const sertes& s : f.sertesek)
    out += mondat(0, formaz(_("a(z) %s fuggoseg nem all az adatokon: a %u. es a %u. sor "
                              "egyezik a bal oldalon, a jobb oldalon nem"),
                            fugg_szoveg(f, s).c_str(), s.sor1 + 1, s.sor2 + 1));
  // The notes are ids of the catalogs, kept as they are in JSON.
  for (const std::string& m : megjegyzesek) out += mondat(0, _(m.c_str()));
  osszevetes_szoveg(f, o, out);
  return out;
}

nlohmann::ordered_json jelentes_json(const felosztas& f, const osszevetes& o,
                                     const std::vector<std::string>& megjegyzesek) {
  nlohmann::ordered_json j;
  j["source"] = json_szoveg(f.nev);
  nlohmann::ordered_json tablak = nlohmann::ordered_json::array();
  for (const resz& r : f.reszek) tablak.push_back(resz_json(f, r));
  j["tables"] = std::move(tablak);
  nlohmann::ordered_json sertesek = nlohmann::ordered_json::array();
  // The same counting from 1 as for the keys, so a row number means the same row throughout the
  // object.
  for (const sertes& s : f.sertesek)
    sertesek.push_back({{"left", nevek(f, s.bal)},
                        {"right", json_szoveg(f.t.oszlopok[size_t(s.jobb)])},
                        {"rows", {s.sor1 + 1, s.sor2 + 1}}});
  j["broken_dependencies"] = std::move(sertesek);
  j["notes"] = megjegyzesek;
  j["join"] = osszevetes_json(f, o);
  return j;
}
