#include "web/page.h"

#include <cctype>
#include <sstream>

#include "chase/listing.h"
#include "driver/check_json.h"
#include "driver/encoding.h"
#include "driver/report.h"
#include "input/model.h"
#include "input/reader.h"
#include "web/base64.h"

using nlohmann::json;

namespace {

// The line number in hiba, "NAME:LINE: reason", or null for "NAME: reason".
json hibas_sor(const std::string& name) {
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

json hibas(const std::string& name) {
  json doc = {{"error_line", hibas_sor(name)}, {"error", hiba}};
  for (const char* key :
       {"attributes", "schemas", "dependencies", "steps", "steps_capped", "lossless",
        "verdict", "passes", "complete_row", "final_tableau", "report", "check"}) {
    doc[key] = nullptr;
  }
  return doc;
}

// The names as the page shows them: as typed when they are UTF-8, else
// read as ISO 8859-2, as lossless-check's JSON has them.
std::vector<std::string> nevei() {
  std::vector<std::string> names;
  for (const std::string& name : oszlopok) names.push_back(json_szoveg(name));
  return names;
}

json semak(const std::vector<std::string>& names) {
  json rows = json::array();
  for (const std::vector<int32_t>& row : relaciok) {
    json cells = json::array();
    for (int32_t c : row) cells.push_back(names[size_t(c)]);
    rows.push_back(std::move(cells));
  }
  return rows;
}

json fuggosegek_sorai(const std::vector<std::string>& names) {
  json lines = json::array();
  for (const fugg& d : fuggosegek) {
    std::ostringstream line;
    fkiirat(line, d, names);
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace

korlatok lap_keret() {
  korlatok keret;
  keret.ellenpelda = 1000000;
  return keret;
}

nlohmann::ordered_json lap_ellenorzes(std::string_view input, const std::string& name) {
  urit();
  if (elemez(input, name) != 0) return hibas_json(name, hiba);
  return ellenorzes_json(name, lap_keret());
}

std::string lap_ellenorzes_szoveg(std::string_view input, const std::string& name) {
  return lap_ellenorzes(input, name)
      .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

json lap(std::string_view input, const std::string& name, const lapkorlat& k,
         bool ellenorzessel) {
  urit();
  hajsza s;
  if (elemez(input, name) != 0) return hibas(name);
  if (elokeszit(s) != 0) {
    hiba = name + ": " + hiba;
    return hibas(name);
  }
  const std::vector<std::string> names = nevei();
  json doc = {{"error", nullptr},
              {"error_line", nullptr},
              {"attributes", names},
              {"schemas", semak(names)},
              {"dependencies", fuggosegek_sorai(names)},
              {"check", nullptr}};
  bool capped = false;
  doc["steps"] = lepesek(*s, k, names, capped);
  doc["steps_capped"] = capped;
  const bool lossless = ak();
  doc["lossless"] = lossless;
  doc["verdict"] = latin2_utf8(itelet(lossless));
  doc["passes"] = menetek(*s);
  doc["complete_row"] = lossless ? json(teljes_sor() + 1) : json();
  doc["final_tableau"] = tabla_json();
  doc["report"] = base64(jelentes_szovege(input, lossless));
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
