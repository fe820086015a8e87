/*
 * Drives a chase to its end and records it as a JSON array, beginning with a step for the
 * untouched tableau. Two budgets from lapkorlat shrink as the steps pile up: shown counts tableau
 * cells, and room counts the text lines left. When a budget runs out the passes go on and their
 * counts stay exact, but tableaux become null or lines are dropped, and capped is set.
 */
#include "web/steps.h"

#include <sstream>
#include <vector>

#include "driver/check_json.h"
#include "driver/trace.h"

using nlohmann::json;

namespace {

// The cells of the rows both tableaux have that differ.
json valtozasok(const tablazat& before, const tablazat& tabla) {
  json changed = json::array();
  for (int32_t j = 0; j < tabla.sorok && j < before.sorok; ++j) {
    for (int32_t c = 0; c < tabla.oszlopszam; ++c) {
      if (oszlop_jelei(before, c)[j] != oszlop_jelei(tabla, c)[j]) {
        changed.push_back({j, c});
      }
    }
  }
  return changed;
}

// Keeps up to room merge lines, taking what it keeps from room.
json sorai(const modell& m, const std::vector<osszevonas>& merges,
           const std::vector<std::string>& names, size_t& room) {
  json lines = json::array();
  // room is the caller's and carries over from pass to pass: with 5000 lines, passes of 3000 and
  // 2500 merges keep 3000 and 2000, and later passes keep none.
  for (size_t i = 0; i < merges.size() && room > 0; ++i, --room) {
    std::ostringstream line;
    osszevonast_ir(line, m, merges[i], names);
    lines.push_back(line.str());
  }
  return lines;
}

// Keeps up to room lines of added rows, taking what it keeps from room.
json potlasai(const modell& m, const std::vector<sorpotlas>& added,
              const std::vector<std::string>& names, size_t& room) {
  json lines = json::array();
  for (size_t i = 0; i < added.size() && room > 0; ++i, --room) {
    std::ostringstream line;
    potlast_ir(line, m, added[i], names);
    lines.push_back(line.str());
  }
  return lines;
}

json potolt_sorai(const std::vector<sorpotlas>& added) {
  json rows = json::array();
  for (const sorpotlas& p : added) rows.push_back(p.sor);
  return rows;
}

}  // namespace

json lepesek(const modell& m, allapot& s, const lapkorlat& k,
             const std::vector<std::string>& names, bool& capped) {
  // A reference, not a copy: the passes run through s change m.tabla in place, so tabla shows the
  // state after the latest pass.
  const tablazat& tabla = m.tabla;
  const size_t cells = size_t(tabla.sorok) * size_t(tabla.oszlopszam);
  size_t shown = cells;
  // Once a tableau is left out, so are all after it: the page draws the
  // first steps and says where it stops.
  bool drawn = cells <= k.tablacellak;
  size_t room = k.osszevonasok;
  json steps = json::array();
  steps.push_back({{"pass", 0},
                   {"tableau", drawn ? tabla_json<json>(tabla) : json()},
                   {"changed", drawn ? json::array() : json()},
                   {"merges", json::array()},
                   {"merge_count", 0}});
  tablazat before;
  std::vector<osszevonas> merges;
  while (!vege(s)) {
    // The pass overwrites the tableau, so the state to compare with must be copied first. Without
    // drawing, no comparison is made and the copy is spared.
    if (drawn) masol(tabla, before);
    merges.clear();
    menet(s, &merges);
    // With 100 rows, 100 columns and the limit at 60000, the first tableau and those of five
    // passes are drawn; the sixth pass would make 70000 cells and is left out.
    drawn = drawn && shown + cells <= k.tablacellak;
    if (drawn) shown += cells;
    json step = {{"pass", menetek(s)},
                 {"tableau", drawn ? tabla_json<json>(tabla) : json()},
                 {"changed", drawn ? valtozasok(before, tabla) : json()},
                 {"merges", sorai(m, merges, names, room)},
                 {"merge_count", merges.size()}};
    // capped is raised here but not cleared, so the caller passes it in as false. Using up room
    // exactly does not raise it; a dropped line does.
    capped = capped || !drawn || step["merges"].size() < merges.size();
    steps.push_back(std::move(step));
  }
  // Covers a chase with no pass to run, where the loop body did not get to report that the first
  // tableau was too large.
  capped = capped || !drawn;
  return steps;
}

json tobb_lepesek(const modell& m, tobb_allapot& s, const lapkorlat& k,
                  const std::vector<std::string>& names, bool& capped) {
  tablazat tabla;
  tobb_tabla(s, tabla);
  const size_t width = size_t(tabla.oszlopszam);
  size_t shown = size_t(tabla.sorok) * width;
  bool drawn = shown <= k.tablacellak;
  size_t room = k.osszevonasok;
  json steps = json::array();
  steps.push_back({{"pass", 0},
                   {"tableau", drawn ? tabla_json<json>(tabla) : json()},
                   {"changed", drawn ? json::array() : json()},
                   {"merges", json::array()},
                   {"merge_count", 0},
                   {"added", json::array()},
                   {"added_count", 0},
                   {"added_rows", drawn ? json::array() : json()}});
  tablazat before;
  std::vector<osszevonas> merges;
  std::vector<sorpotlas> added;
  while (!tobb_vege(s)) {
    merges.clear();
    added.clear();
    tobb_menet(s, &merges, &added);
    // The rows grow from pass to pass: each tableau counts as it stands.
    const size_t cells = s.sorok.size() * width;
    drawn = drawn && shown + cells <= k.tablacellak;
    // tabla holds the previous step's tableau, so it can be moved into before and filled afresh
    // from s. After drawing stops tabla goes stale, which does no harm because drawn stays false
    // and guards its uses below.
    if (drawn) {
      shown += cells;
      before = std::move(tabla);
      tobb_tabla(s, tabla);
    }
    // Braced initializers are evaluated in order, so the merge lines take from room before the
    // lines of added rows do; swapping these members would change which lines are kept.
    json step = {{"pass", s.menetek},
                 {"tableau", drawn ? tabla_json<json>(tabla) : json()},
                 {"changed", drawn ? valtozasok(before, tabla) : json()},
                 {"merges", sorai(m, merges, names, room)},
                 {"merge_count", merges.size()},
                 {"added", potlasai(m, added, names, room)},
                 {"added_count", added.size()},
                 {"added_rows", drawn ? potolt_sorai(added) : json()}};
    capped = capped || !drawn || step["merges"].size() < merges.size() ||
             step["added"].size() < added.size();
    steps.push_back(std::move(step));
  }
  capped = capped || !drawn;
  return steps;
}
