/*
 * Finds sub-schemas that turn a lossy decomposition into a lossless one, by trial. javit proposes
 * sets of extra rows; each passes through probal, which charges its estimated cost to a budget
 * shared by all trials, then kiprobal, which appends the rows to a copy of the model, and
 * lefuttat, which chases that copy. Single keys are tried first, then the schemas of a synthesis,
 * which are thinned out one at a time.
 */
#include "check/repair.h"

#include <algorithm>

#include "chase/chase.h"
#include "chase/mvd.h"

int lefuttat(modell& trial, bool& lossless, std::string& hiba) {
  if (tablat_epit(trial, hiba) != 0) return 1;
  if (!trial.tobbek.empty()) {
    tobb_allapot t;
    tobb_kezd(t, trial);
    tobb_feldolgoz(t);
    lossless = tobb_teljes_sor(t) >= 0;
    // Reaching a complete row settles the answer even if a limit was passed, so 2 is returned only
    // when there is none.
    return !lossless && t.tullepte ? 2 : 0;
  }
  hajsza s;
  if (elokeszit(s, trial, hiba) != 0) return 1;
  lossless = feldolgoz(*s);
  return 0;
}

modell probamodell(const modell& m, std::vector<std::vector<int32_t>> sorok) {
  modell trial;
  trial.oszlopok = m.oszlopok;
  trial.relaciok = std::move(sorok);
  trial.fuggosegek = m.fuggosegek;
  trial.balok = m.balok;
  trial.tobbek = m.tobbek;
  trial.tobb_oszlopok = m.tobb_oszlopok;
  return trial;
}

int kiprobal(const modell& m, const std::vector<std::vector<int32_t>>& extra,
             bool& lossless, std::string& hiba) {
  modell trial = probamodell(m, m.relaciok);
  for (const std::vector<int32_t>& row : extra) {
    // The search covers rows appended by earlier turns, so duplicates within extra are dropped
    // too.
    if (std::find(trial.relaciok.begin(), trial.relaciok.end(), row) ==
        trial.relaciok.end()) {
      trial.relaciok.push_back(row);
    }
  }
  return lefuttat(trial, lossless, hiba);
}

namespace {

struct probak {
  const modell& m;
  uint64_t keret;
  uint64_t munka = 0;
  std::string& hiba;
};

// One chase within the limit; false, with stop set, when it cannot be run.
bool probal(probak& p, const std::vector<std::vector<int32_t>>& extra, bool& lossless,
            javitas_allapot& stop) {
  // A pass costs about a step per cell and a step per dependency and row.
  const modell& m = p.m;
  // With 3 rows, 1 extra, 5 columns, 4 dependencies and 6 entries in balok this is 4 * (5 + 4) + 6
  // = 42.
  const uint64_t cost =
      (m.relaciok.size() + extra.size()) * (m.oszlopok.size() + m.fuggosegek.size()) +
      m.balok.size();
  // stop is set ahead of each step that can fail, so it holds a reason even after success; only
  // the return value tells whether it counts.
  stop = javitas_allapot::korlat;
  if (p.munka + cost > p.keret) return false;
  p.munka += cost;
  stop = javitas_allapot::hiba;
  const int result = kiprobal(m, extra, lossless, p.hiba);
  if (result == 2) stop = javitas_allapot::korlat;
  return result == 0;
}

bool megvan(const std::vector<std::vector<int32_t>>& rows,
            const std::vector<int32_t>& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The schemas of the synthesis, leaving out any that is already a row.
std::vector<std::vector<int32_t>> szintezis_semai(const modell& m,
                                                  const std::vector<halmaz>& keys,
                                                  const szabalyok& tagok,
                                                  const std::vector<dontes>& megorzott) {
  std::vector<std::vector<int32_t>> out;
  auto add = [&](std::vector<int32_t> schema) {
    if (!megvan(out, schema) && !megvan(m.relaciok, schema)) out.push_back(schema);
  };
  for (size_t k = 0; k < darab(tagok); ++k) {
    // An undecided member is treated like a lost one; a schema added needlessly can still be
    // dropped in javit.
    if (megorzott[k] == dontes::igen) continue;
    std::vector<int32_t> schema(bal(tagok, k).begin(), bal(tagok, k).end());
    // Keeps column order, which megvan relies on as it compares element by element: left side 0, 3
    // with right side 2 gives 0, 2, 3.
    schema.insert(std::lower_bound(schema.begin(), schema.end(), tagok.jobb[k]),
                  tagok.jobb[k]);
    add(schema);
  }
  std::vector<int32_t> key;
  if (keys.empty()) {
    for (size_t c = 0; c < m.oszlopok.size(); ++c) key.push_back(int32_t(c));
  } else {
    key = elemei(keys.front());
  }
  add(key);
  return out;
}

}  // namespace

javitas_allapot javit(const modell& m, const std::vector<halmaz>& keys,
                      const szabalyok& tagok, const std::vector<dontes>& megorzott,
                      uint64_t keret, std::vector<std::vector<int32_t>>& out,
                      std::string& hiba) {
  out.clear();
  if (m.oszlopok.empty()) return javitas_allapot::lehetetlen;
  probak p{m, keret, 0, hiba};
  bool lossless = false;
  javitas_allapot stop;
  for (const halmaz& key : keys) {
    std::vector<std::vector<int32_t>> one{elemei(key)};
    if (megvan(m.relaciok, one[0])) continue;  // adds nothing
    if (!probal(p, one, lossless, stop)) return stop;
    if (lossless) {
      out = one;
      return javitas_allapot::kesz;
    }
  }
  std::vector<std::vector<int32_t>> added = szintezis_semai(m, keys, tagok, megorzott);
  if (!probal(p, added, lossless, stop)) return stop;
  if (!lossless) {  // the argument above rules it out; but check, never assume
    hiba = "a kibovitett felbontas sem vesztesegmentes";
    return javitas_allapot::hiba;
  }
  // After a drop the next schema slides into place i, so i moves only past those that are needed.
  // One pass is enough: a schema needed beside more rows is still needed beside fewer.
  for (size_t i = 0; i < added.size();) {
    std::vector<std::vector<int32_t>> rest = added;
    rest.erase(rest.begin() + long(i));
    // out is filled only after the loop, so stopping here leaves it empty.
    if (!probal(p, rest, lossless, stop)) return stop;
    if (lossless) {
      added = std::move(rest);
    } else {
      ++i;
    }
  }
  out = std::move(added);
  return javitas_allapot::kesz;
}
