/*
 * Turns one grade row into a JSON object whose keys keep their insertion order, with null standing
 * for a value that has no result.
 */
#include "grade/json.h"

#include "driver/encoding.h"

namespace {

nlohmann::ordered_json logikai(dontes d) {
  if (d == dontes::nyitott) return nullptr;
  return d == dontes::igen;
}

}  // namespace

nlohmann::ordered_json osztalyzat_json(const osztalyzat& o) {
  nlohmann::ordered_json out;
  out["file"] = json_szoveg(o.fajl);
  out["covers"] = logikai(o.lefed);
  out["lossless"] = logikai(o.vesztesegmentes);
  out["preserving"] = logikai(o.megorzo);
  // Both arms need one type, so nullptr is wrapped as well: 0 gives null, 4 gives "BCNF".
  out["lowest"] = o.legalacsonyabb == 0
                      ? nlohmann::ordered_json(nullptr)
                      : nlohmann::ordered_json(forma_neve(o.legalacsonyabb));
  out["meets"] = o.megfelel;
  out["reason"] = o.indok.empty() ? nlohmann::ordered_json(nullptr)
                                  : nlohmann::ordered_json(json_szoveg(o.indok));
  return out;
}
