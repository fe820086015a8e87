/*
 * Judges a finished set of schemas and thins it out beforehand. tartalmazottak drops schemas lying
 * inside others, then bizonyit fills in the verdicts on lossless join, kept dependencies and
 * normal forms for those left. The stages share one work counter, e.munka, measured against hatar,
 * so what one stage spends the next lacks. nem_dontott replaces a partial result with a bare
 * reason.
 */
#include "design/design.h"

#include <algorithm>

#include "chase/lists.h"
#include "check/mvd.h"
#include "check/preservation.h"
#include "check/repair.h"

namespace {

// The chase of semak under fedes, on a model of its own.
int veszteseg(const modell& m, const szabalyok& fedes,
              const std::vector<std::vector<int32_t>>& semak, bool& lossless,
              std::string& hiba) {
  modell trial;
  trial.oszlopok = m.oszlopok;
  trial.relaciok = semak;
  trial.balok = fedes.bal;
  for (size_t k = 0; k < darab(fedes); ++k) {
    // A left side is stored as start and length within balok: offsets 0, 2, 3 give {0, 2} and {2,
    // 1}.
    trial.fuggosegek.push_back(
        fugg{fedes.jobb[k], {fedes.kezdet[k], fedes.kezdet[k + 1] - fedes.kezdet[k]}});
  }
  return lefuttat(trial, lossless, hiba);
}

uint64_t hatra(const lezaro& e, uint64_t hatar) {
  // The subtraction is unsigned: with 12 spent of 10 it would wrap to a huge allowance, so the
  // answer is 0.
  return e.munka < hatar ? hatar - e.munka : 0;
}

}  // namespace

// Appends to out.elveszett and out.formak without clearing them, so both should come in empty and
// out.semak final.
int bizonyit(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
             const korlatok& keret, uint64_t hatar, tervezet& out, std::string& hiba) {
  const size_t n = m.oszlopok.size();
  // A pass costs about a step per cell and a step per member and row.
  const uint64_t cost = out.semak.size() * (n + darab(fedes)) + fedes.bal.size();
  // With 3 schemas, 5 columns, 4 members and 6 left-side entries the cost is 3 * 9 + 6 = 33. If
  // less remains, the chase is skipped and vesztesegmentes keeps its value.
  if (cost <= hatra(e, hatar)) {
    e.munka += cost;
    bool lossless = false;
    const int result = veszteseg(m, fedes, out.semak, lossless, hiba);
    if (result == 1) return 1;
    if (result == 0) out.vesztesegmentes = lossless ? dontes::igen : dontes::nem;
  }
  sorkeszlet rows = sorkeszlet_epit(out.semak, n);
  std::vector<dontes> each;
  if (e.tobbek.bal.empty()) {
    megorzes(rows, e, f, hatra(e, hatar), each);
  } else {  // preservation is about the functional dependencies alone
    lezaro fds = lezarot_epit(fedes, n);
    // The count is carried in and back out, so the normal forms below see this work as spent.
    fds.munka = e.munka;
    megorzes(rows, fds, f, hatra(e, hatar), each);
    e.munka = fds.munka;
  }
  out.megorzo = mind(each);
  for (size_t k = 0; k < each.size(); ++k) {
    if (each[k] == dontes::nem) out.elveszett.push_back(k);
  }
  std::vector<normalforma> forms;
  normalformak(e, out.semak, keret.sema, hatra(e, hatar), forms);
  // Needs the forms already filled, and must run before they are copied out.
  if (!e.tobbek.bal.empty()) negyedikkel(e, out.semak, keret.sema, forms);
  for (const normalforma& nf : forms) out.formak.push_back(nf.forma);
  return 0;
}

int nem_dontott(tervezet& out, const char* miert, bool korlat) {
  // Also discards steps and schemas gathered so far; 0 is returned because undecided is not an
  // error.
  out = tervezet{};
  out.miert = miert;
  out.korlat = korlat;
  return 0;
}

const char* const tul_szeles =
    "egy sema 64-nel tobb oszlopanak reszhalmazait kellene vegignezni";

// On false semak is unchanged, but lepesek may already have gained steps.
bool tartalmazottak(lezaro& e, uint64_t hatar, std::vector<std::vector<int32_t>>& semak,
                    std::vector<tervlepes>& lepesek) {
  const size_t n = e.oszlopszam;
  std::vector<halmaz> sets;
  listak holding;  // [column]: the schemas that hold it
  listakat_kezd(holding, n);
  for (const std::vector<int32_t>& s : semak) {
    sets.push_back(halmazba(s.data(), s.data() + s.size(), n));
    for (int32_t c : s) szamol(holding, c);
  }
  helyet_foglal(holding);
  for (size_t i = 0; i < semak.size(); ++i) {
    for (int32_t c : semak[i]) elhelyez(holding, c, int32_t(i));
  }
  std::vector<char> dropped(semak.size(), 0);
  for (size_t i = 0; i < semak.size(); ++i) {
    // A schema that holds S holds its rarest column.
    int32_t rare = -1;
    auto count = [&](int32_t c) {
      return holding.kezdet[size_t(c) + 1] - holding.kezdet[size_t(c)];
    };
    for (int32_t c : semak[i]) {
      if (rare < 0 || count(c) < count(rare)) rare = c;
    }
    // An empty schema has no column to look up, so it stays.
    if (rare < 0) continue;
    for (uint32_t t = holding.kezdet[size_t(rare)]; t < holding.kezdet[size_t(rare) + 1];
         ++t) {
      const size_t j = size_t(holding.tagok[t]);
      // Skipping a dropped holder loses nothing: whatever it lay inside holds this schema too.
      if (j == i || dropped[j]) continue;
      e.munka += sets[i].szavak.size();
      if (e.munka > hatar) return false;
      if (!resze(sets[i], sets[j])) continue;
      if (sets[i].szavak == sets[j].szavak && j > i) continue;  // the later one goes
      dropped[i] = 1;
      tervlepes step;
      step.fajta = lepesfajta::benne;
      step.sema = semak[i];
      step.egyik = semak[j];
      lepesek.push_back(std::move(step));
      break;
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < semak.size(); ++i) {
    if (dropped[i]) continue;
    if (kept != i) semak[kept] = std::move(semak[i]);
    ++kept;
  }
  semak.resize(kept);
  return true;
}
