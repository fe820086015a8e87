/*
 * Turns the search's findings into text or a JSON object. Both forms map column numbers back to
 * names through oszlopok, so it must be in the order the search numbered its columns by.
 */
#include "discover/output.h"

#include "driver/encoding.h"

namespace {

std::string nevsor(const std::vector<std::string>& oszlopok, const oszlopkeszlet& k) {
  std::string out;
  for (int c : oszlopai(k)) {
    // An empty out marks the first name, which works because checked names are never empty. An
    // empty set gives "", hence "->A".
    if (!out.empty()) out += ',';
    out += oszlopok[size_t(c)];
  }
  return out;
}

nlohmann::ordered_json nevek_json(const std::vector<std::string>& json_nevek,
                                  const oszlopkeszlet& k) {
  // Made an array explicitly, so that an empty set is written as [] and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int c : oszlopai(k)) out.push_back(json_nevek[size_t(c)]);
  return out;
}

}  // namespace

std::string bemenet_szoveg(const std::vector<std::string>& oszlopok,
                           const std::vector<lelet>& leletek) {
  std::string out;
  for (size_t c = 0; c < oszlopok.size(); ++c) out += (c ? "," : "") + oszlopok[c];
  out += "\n\n";
  for (const lelet& l : leletek) {
    out += nevsor(oszlopok, l.bal) + "->" + oszlopok[size_t(l.jobb)] + "\n";
  }
  return out;
}

nlohmann::ordered_json feltaras_json(const std::vector<std::string>& oszlopok,
                                     const feltaras& f, bool turessel) {
  std::vector<std::string> nevek;
  // Converted once for all uses below; dump throws on strings that are not UTF-8.
  for (const std::string& n : oszlopok) nevek.push_back(json_szoveg(n));
  nlohmann::ordered_json out;
  // ordered_json keeps the order of insertion, so these assignments fix the order of the keys in
  // the output.
  out["columns"] = nevek;
  out["rows"] = f.d.sorok;
  out["distinct_rows"] = f.d.kulonbozo_sorok;
  nlohmann::ordered_json fuggosegek = nlohmann::ordered_json::array();
  for (const lelet& l : f.leletek) {
    nlohmann::ordered_json d;
    d["left"] = nevek_json(nevek, l.bal);
    d["right"] = nevek[size_t(l.jobb)];
    // 5 rows to delete out of 100 give 0.05; a table without rows gives 0 instead of dividing by
    // zero.
    if (turessel) d["error"] = f.d.sorok ? double(l.torlendo) / double(f.d.sorok) : 0.0;
    fuggosegek.push_back(std::move(d));
  }
  out["dependencies"] = std::move(fuggosegek);
  nlohmann::ordered_json kulcsok = nlohmann::ordered_json::array();
  for (const oszlopkeszlet& k : f.kulcsok) kulcsok.push_back(nevek_json(nevek, k));
  out["keys"] = std::move(kulcsok);
  out["complete"] = f.teljes;
  out["searched_up_to"] = f.teljes_szint;
  return out;
}
