/*
 * Takes a CSV file through a search held in the caller's lap_csv, and describes each stage as a
 * JSON document. lap_csv_kezd reads the content and hands its coded columns to the search,
 * lap_csv_lep is then called until it reports done, and lap_csv_eredmeny may be asked after that.
 * Reading errors become documents of the same shape as a successful start, with error filled in.
 */
#include "web/table.h"

#include <cassert>

#include "discover/csv.h"
#include "discover/names.h"
#include "discover/output.h"
#include "driver/encoding.h"
#include "web/base64.h"

using nlohmann::json;

// Looks at the first line outside quotes, where a comma wins at once, then a semicolon, then a
// tab; a line with none of them gives a comma. So "a,b";c gives a semicolon, as the quoted comma
// is skipped, while a;b,c gives a comma. A doubled quote inside a quoted field flips the state
// twice and changes nothing.
char elvalaszto_felismer(std::string_view content) {
  bool idezetben = false, pontosvesszo = false, tab = false;
  for (char c : content) {
    if (c == '"') idezetben = !idezetben;
    if (idezetben) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') return ',';
    pontosvesszo = pontosvesszo || c == ';';
    tab = tab || c == '\t';
  }
  return pontosvesszo ? ';' : tab ? '\t' : ',';
}

namespace {

const char* baj_neve(csv_baj b) {
  switch (b) {
    case csv_baj::nincs:
      break;
    case csv_baj::idezojel:
      return "quote";
    case csv_baj::zaro_idezojel:
      return "after_quote";
    case csv_baj::ures:
      return "empty";
    case csv_baj::nincs_sor:
      return "no_rows";
    case csv_baj::mezoszam:
      return "fields";
    case csv_baj::nev:
      return "name";
    case csv_baj::oszlopszam:
      return "columns";
    case csv_baj::tul_sok:
      return "too_many";
  }
  return nullptr;
}

const char* nevbaj_neve(nevbaj b) {
  switch (b) {
    case nevbaj::jo:
      break;
    case nevbaj::ures:
      return "empty";
    case nevbaj::vesszo:
      return "comma";
    case nevbaj::vezerlo:
      return "control";
    case nevbaj::nyil:
      return "arrow";
    case nevbaj::szelen_ures:
      return "blank_end";
    case nevbaj::kacsacsor:
      return "greater_than";
    case nevbaj::ismetelt:
      return "repeated";
  }
  return nullptr;
}

// The columns whose names differ between regi and uj, as renamed lists them.
json atnevezesei(const std::vector<std::string>& regi,
                 const std::vector<std::string>& uj) {
  // Names are paired by position, so uj must keep the column order of regi.
  assert(regi.size() == uj.size());
  json out = json::array();
  for (size_t c = 0; c < regi.size(); ++c) {
    if (regi[c] == uj[c]) continue;
    out.push_back(
        {{"column", c + 1}, {"from", json_szoveg(regi[c])}, {"to", json_szoveg(uj[c])}});
  }
  return out;
}

// The header's names as the file has them, before any rename.
std::vector<std::string> fejlec_nevei(std::string_view content, char elvalaszto) {
  // Reads just the first record and returns copies of its fields; a header that cannot be read
  // gives an empty list.
  csv_olvaso o;
  csv_kezd(o, content, elvalaszto);
  std::vector<mezo> fields;
  std::vector<std::string> names;
  bool van = false;
  std::string hiba;
  if (csv_rekord(o, fields, van, hiba) != 0) return names;
  for (const mezo& f : fields) names.emplace_back(f.bajtok);
  return names;
}

// The members shared by the start and error documents, so that whoever fills one in sets just what
// applies and the others are still present as null.
json ures_lap() {
  return {{"error", nullptr},   {"offer", nullptr},     {"rows", nullptr},
          {"columns", nullptr}, {"delimiter", nullptr}, {"renamed", json::array()}};
}

json hibas_csv(const csv_hiba& h, const std::string& hiba, const adattabla& t,
               char elvalaszto) {
  // A line number of 0 stands for no line and becomes null.
  json error = {{"kind", baj_neve(h.baj)}, {"line", h.sor ? json(h.sor) : json()},
                {"bytes", nullptr},        {"fields", nullptr},
                {"columns", nullptr},      {"column", nullptr},
                {"name", nullptr},         {"fault", nullptr},
                {"limit", nullptr},        {"message", json_szoveg(hiba)}};
  json doc = ures_lap();
  doc["delimiter"] = std::string(1, elvalaszto);
  if (h.baj == csv_baj::mezoszam) {
    error["fields"] = h.mezok;
    error["columns"] = t.oszlopok.size();
  }
  if (h.baj == csv_baj::oszlopszam) {
    error["columns"] = t.oszlopok.size();
    error["limit"] = legtobb_oszlop;
  }
  if (h.baj == csv_baj::nev) {
    error["column"] = h.oszlop + 1;
    error["name"] = json_szoveg(t.oszlopok[h.oszlop]);
    error["fault"] = nevbaj_neve(h.nev);
    // The renaming runs on a copy, because t.oszlopok must keep the faulty names to compare with.
    // The offer covers the columns whose names would change, which may be more than the one the
    // error names.
    std::vector<std::string> uj = t.oszlopok;
    std::vector<std::string> atnevezesek;
    std::string nem_kell;
    nevek_ellenoriz(uj, true, atnevezesek, nem_kell);
    doc["offer"] = atnevezesei(t.oszlopok, uj);
  }
  doc["error"] = std::move(error);
  return doc;
}

}  // namespace

json lap_csv_tul_nagy(uint64_t bajtok) {
  json doc = ures_lap();
  const std::string hiba = "a fajl " + std::to_string(bajtok) +
                           " bajt, az oldal legfeljebb " +
                           std::to_string(lap_csv_bajtok) + " bajtot olvas";
  doc["error"] = {{"kind", "too_large"}, {"line", nullptr},    {"bytes", bajtok},
                  {"fields", nullptr},   {"columns", nullptr}, {"column", nullptr},
                  {"name", nullptr},     {"fault", nullptr},   {"limit", lap_csv_bajtok},
                  {"message", hiba}};
  return doc;
}

json lap_csv_kezd(lap_csv& l, std::string_view content, const std::string& name,
                  char elvalaszto, bool atnevez) {
  // Cleared before anything can fail, so that a rejected file does not leave the search of an
  // earlier one in l.
  l = lap_csv{};
  if (content.size() > lap_csv_bajtok) return lap_csv_tul_nagy(content.size());
  olvasas o;
  // The delimiter settled here is also the one reported in the document and used to read the
  // header again, so the three agree.
  o.elvalaszto = elvalaszto ? elvalaszto : elvalaszto_felismer(content);
  o.atnevez = atnevez;
  adattabla t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  csv_hiba h;
  if (csv_beolvas(content, name, o, t, atnevezesek, hiba, &h) != 0)
    return hibas_csv(h, hiba, t, o.elvalaszto);
  json doc = ures_lap();
  doc["rows"] = t.sorok;
  doc["columns"] = t.oszlopok.size();
  doc["delimiter"] = std::string(1, o.elvalaszto);
  // By now t.oszlopok holds the new names, so the old ones are read from the header once more.
  if (!atnevezesek.empty())
    doc["renamed"] = atnevezesei(fejlec_nevei(content, o.elvalaszto), t.oszlopok);
  l.oszlopok = t.oszlopok;
  // The codes are moved, not copied, so t.kodok must not be used after this; the names were saved
  // in l for the result.
  feltaras_kezd(l.f, std::move(t.kodok), t.sorok, t.ertekszam, feltaras_kerdes{});
  return doc;
}

json lap_csv_lep(lap_csv& l) {
  lep(l.f);
  const feltaras& f = l.f;
  // The level members follow the phase and not kesz: a search that ends while in its levels
  // reports "done" together with its last level, checked and of.
  const bool szint = f.fazis == feltarasi_fazis::szintek;
  return {{"done", f.kesz},
          {"phase", f.kesz  ? "done"
                    : szint ? "level"
                            : "sampling"},
          {"level", szint ? json(f.szint) : json()},
          {"checked", szint ? json(f.kovetkezo) : json()},
          {"of", szint ? json(f.tagok.size()) : json()}};
}

json lap_csv_eredmeny(const lap_csv& l) {
  // The result is meaningful after the search has ended; step until "done" first.
  assert(l.f.kesz);
  // Base64 keeps the bytes of the column names exact, where plain JSON text would lose those that
  // are not UTF-8.
  return {{"text", base64(bemenet_szoveg(l.oszlopok, l.f.leletek))},
          {"dependencies", l.f.leletek.size()},
          {"keys", l.f.kulcsok.size()},
          {"complete", l.f.teljes},
          {"searched_up_to", l.f.teljes_szint}};
}

std::string lap_csv_szoveg(const json& doc) {
  // With the default handler dump throws on a byte that is not valid UTF-8; replace writes U+FFFD
  // in its place.
  return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}
