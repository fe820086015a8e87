#include "web/page.h"

#include <cctype>
#include <sstream>

#include "driver/check_json.h"
#include "driver/encoding.h"
#include "driver/listing.h"
#include "driver/report.h"
#include "gen/order.h"
#include "gen/search.h"
#include "input/model.h"
#include "input/reader.h"
#include "web/base64.h"
#include "web/steps.h"

using nlohmann::json;

namespace {

// The line number in hiba, "NAME:LINE: reason", or null for "NAME: reason".
json hibas_sor(const std::string& name, const std::string& hiba) {
  if (hiba.compare(0, name.size(), name) != 0) return nullptr;
  size_t at = name.size() + 1;
  if (hiba.size() <= at || hiba[at - 1] != ':') return nullptr;
  int line = 0;
  for (; at < hiba.size() && std::isdigit(static_cast<unsigned char>(hiba[at])); ++at) {
    line = line * 10 + (hiba[at] - '0');
  }
  if (line == 0 || at >= hiba.size() || hiba[at] != ':') return nullptr;
  return line;
}

json hibas_lap(const std::string& name, const std::string& hiba, const modell& m) {
  json doc = {{"error_line", hibas_sor(name, hiba)},
              {"error", hiba},
              {"warnings", figyelmeztetesek_json<json>(m)}};
  for (const char* key :
       {"attributes", "schemas", "dependencies", "steps", "steps_capped", "lossless",
        "verdict", "passes", "complete_row", "final_tableau", "report", "check"}) {
    doc[key] = nullptr;
  }
  return doc;
}

json semak(const modell& m, const std::vector<std::string>& names) {
  json rows = json::array();
  for (const std::vector<int32_t>& row : m.relaciok) {
    json cells = json::array();
    for (int32_t c : row) cells.push_back(names[size_t(c)]);
    rows.push_back(std::move(cells));
  }
  return rows;
}

json fuggosegek_sorai(const modell& m, const std::vector<std::string>& names) {
  json lines = json::array();
  for (const fugg& d : m.fuggosegek) {
    std::ostringstream line;
    fkiirat(line, m, d, names);
    lines.push_back(line.str());
  }
  return lines;
}

// The chase of m, read from input, as the document describes it; the chase's
// state lives only while it runs.
json leir(modell& m, std::string_view input, const std::string& name,
          const lapkorlat& k) {
  std::string hiba;
  hajsza s;
  if (elokeszit(s, m, hiba) != 0) return hibas_lap(name, name + ": " + hiba, m);
  // As typed when they are UTF-8, else read as ISO 8859-2, as
  // lossless-check's JSON has them.
  const std::vector<std::string> names = json_nevei(m);
  json doc = {{"error", nullptr},
              {"error_line", nullptr},
              {"warnings", figyelmeztetesek_json<json>(m)},
              {"attributes", names},
              {"schemas", semak(m, names)},
              {"dependencies", fuggosegek_sorai(m, names)},
              {"check", nullptr}};
  bool capped = false;
  doc["steps"] = lepesek(m, *s, k, names, capped);
  doc["steps_capped"] = capped;
  const bool lossless = ak(m.tabla);
  doc["lossless"] = lossless;
  doc["verdict"] = latin2_utf8(itelet(lossless));
  doc["passes"] = menetek(*s);
  doc["complete_row"] = lossless ? json(teljes_sor(m.tabla) + 1) : json();
  doc["final_tableau"] = tabla_json<json>(m.tabla);
  doc["report"] = base64(jelentes_szovege(input, lossless));
  return doc;
}

// What lossless does with input, which it reads without multivalued
// dependencies: sets report to the bytes of its report and returns 0, or
// returns 1 with hiba set to why it rejects the input.
int lossless_jelentese(std::string_view input, const std::string& name,
                       std::string& report, std::string& hiba) {
  modell m;
  if (elemez(m, input, name, hiba) != 0) return 1;
  hajsza s;
  if (elokeszit(s, m, hiba) != 0) {
    hiba = name + ": " + hiba;
    return 1;
  }
  report = jelentes_szovege(input, feldolgoz(*s));
  return 0;
}

// The chase with multivalued dependencies of m, read from input, as the
// document describes it: the members of leir's, and mvds (one line per
// multivalued dependency: A->>B,C), given_rows (the rows of the initial
// tableau; those after them were added), limits (the chase's, of rows and
// of work) and report_error (why lossless rejects the input, when it does;
// report is null then). lossless and verdict are null when the chase passed
// its limits undecided.
json tobbel_leir(modell& m, std::string_view input, const std::string& name,
                 const lapkorlat& k) {
  const std::vector<std::string> names = json_nevei(m);
  json mvds = json::array();
  for (const tobb& t : m.tobbek) {
    std::ostringstream line;
    tobb_kiirat(line, m, t, names);
    mvds.push_back(line.str());
  }
  json doc = {{"error", nullptr},
              {"error_line", nullptr},
              {"warnings", figyelmeztetesek_json<json>(m)},
              {"attributes", names},
              {"schemas", semak(m, names)},
              {"dependencies", fuggosegek_sorai(m, names)},
              {"mvds", std::move(mvds)},
              {"given_rows", m.tabla.sorok},
              {"check", nullptr}};
  tobb_allapot s;
  tobb_kezd(s, m);
  doc["limits"] = {{"rows", s.korlat.sorok}, {"work", s.korlat.munka}};
  bool capped = false;
  doc["steps"] = tobb_lepesek(m, s, k, names, capped);
  doc["steps_capped"] = capped;
  const int32_t complete = tobb_teljes_sor(s);
  const bool decided = complete >= 0 || !s.tullepte;
  doc["lossless"] = decided ? json(complete >= 0) : json();
  doc["verdict"] = decided ? json(latin2_utf8(itelet(complete >= 0))) : json();
  doc["passes"] = s.menetek;
  doc["complete_row"] = complete >= 0 ? json(complete + 1) : json();
  tablazat vegso;
  tobb_tabla(s, vegso);
  doc["final_tableau"] = tabla_json<json>(vegso);
  std::string report, hiba;
  const bool rejected = lossless_jelentese(input, name, report, hiba) != 0;
  doc["report"] = rejected ? json() : json(base64(report));
  doc["report_error"] = rejected ? json(hiba) : json();
  return doc;
}

// The seed in text, decimal digits only, within 64 bits. Returns 0, or 1.
int mag_szama(const std::string& text, uint64_t& mag) {
  if (text.empty() || text.size() > 20) return 1;
  uint64_t x = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 1;
    const uint64_t d = uint64_t(c - '0');
    if (x > (UINT64_MAX - d) / 10) return 1;
    x = x * 10 + d;
  }
  mag = x;
  return 0;
}

json feladat_hiba(const std::string& hiba) {
  return {{"error", hiba}, {"text", nullptr}, {"seed", nullptr}};
}

// Whether x is within m; else sets hiba to what is out of range.
bool meretben(const char* mi, int x, lapmeret m, std::string& hiba) {
  if (x >= m.also && x <= m.felso) return true;
  hiba = std::string("a(z) ") + mi + " szama " + std::to_string(m.also) + " es " +
         std::to_string(m.felso) + " kozotti egesz szam, nem " + std::to_string(x);
  return false;
}

}  // namespace

json lap_feladat(const std::string& mag, int attributumok, int semak, int fuggosegek,
                 int vesztesegmentes) {
  rendeles r;
  if (mag_szama(mag, r.mag) != 0) {
    return feladat_hiba("a mag 0 es " + std::to_string(UINT64_MAX) +
                        " kozotti egesz szam, nem " + mag);
  }
  std::string hiba;
  if (!meretben("attributumok", attributumok, lap_attributumok, hiba) ||
      !meretben("relaciosemak", semak, lap_semak, hiba) ||
      !meretben("fuggosegek", fuggosegek, lap_fuggosegek, hiba)) {
    return feladat_hiba(hiba);
  }
  if (vesztesegmentes < -1 || vesztesegmentes > 1) {
    return feladat_hiba(
        "az itelet 1 (vesztesegmentes), 0 (nem vesztesegmentes) vagy -1 "
        "(barmelyik), nem " +
        std::to_string(vesztesegmentes));
  }
  r.van_mag = true;
  r.darab = 1;
  r.attributumok = attributumok;
  r.semak = semak;
  r.fuggosegek = fuggosegek;
  r.vesztesegmentes = vesztesegmentes;
  std::vector<talalat> t;
  if (general(r, t, hiba) != 0) {
    return feladat_hiba("a kert feladat nem allithato elo: " + hiba);
  }
  return {{"error", nullptr}, {"text", t[0].szoveg}, {"seed", std::to_string(r.mag)}};
}

std::string lap_feladat_szoveg(const std::string& mag, int attributumok, int semak,
                               int fuggosegek, int vesztesegmentes) {
  return lap_feladat(mag, attributumok, semak, fuggosegek, vesztesegmentes)
      .dump(-1, ' ', false, json::error_handler_t::replace);
}

korlatok lap_keret() {
  korlatok keret;
  keret.ellenpelda = 1000000;
  return keret;
}

nlohmann::ordered_json lap_ellenorzes(std::string_view input, const std::string& name) {
  modell m;
  std::string hiba;
  if (elemez(m, input, name, hiba, true) != 0) return hibas_json(name, hiba, m);
  return ellenorzes_json(m, name, lap_keret());
}

std::string lap_ellenorzes_szoveg(std::string_view input, const std::string& name) {
  return lap_ellenorzes(input, name)
      .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

json lap(std::string_view input, const std::string& name, const lapkorlat& k,
         bool ellenorzessel) {
  json doc;
  {
    modell m;
    std::string hiba;
    if (elemez(m, input, name, hiba, true) != 0) return hibas_lap(name, hiba, m);
    doc = m.tobbek.empty() ? leir(m, input, name, k) : tobbel_leir(m, input, name, k);
    if (!doc["error"].is_null()) return doc;
  }
  // The checks run their own chase from the initial tableau: the input is
  // read again, which costs little beside them.
  if (ellenorzessel) doc["check"] = json(lap_ellenorzes(input, name));
  return doc;
}

std::string lap_szoveg(std::string_view input, const std::string& name,
                       const lapkorlat& k, bool ellenorzessel) {
  return lap(input, name, k, ellenorzessel)
      .dump(-1, ' ', false, json::error_handler_t::replace);
}
