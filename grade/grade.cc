/*
 * Grades a submitted decomposition against its task. The two are first merged into one model to
 * judge, then the analysis runs step by step up to the normal forms, and its verdicts are copied
 * into the grade. After that the conditions are tried in a fixed order, and the first one unmet
 * becomes the reason. The grade passes exactly when no reason was written, and a run that cannot
 * finish gives a row with only the file and the reason.
 */
#include "grade/grade.h"

#include <algorithm>
#include <new>

#include "design/analysis.h"
#include "grade/equivalence.h"
#include "grade/judged.h"

namespace {

std::string nevsor(const modell& m, const std::vector<int32_t>& columns) {
  std::string out;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += ',';
    out += m.oszlopok[size_t(columns[i])];
  }
  return out;
}

std::string sema_szoveg(const vizsgalat& v, size_t i) {
  return "R" + std::to_string(i + 1) + " (" + nevsor(*v.m, v.semak[i]) + ")";
}

std::string fuggoseg(const vizsgalat& v, size_t k) {
  const oszlopsor x = bal(v.f, k);
  return nevsor(*v.m, std::vector<int32_t>(x.begin(), x.end())) + "->" +
         v.m->oszlopok[size_t(v.f.jobb[k])];
}

dontes igen_nem(bool b) {
  return b ? dontes::igen : dontes::nem;
}

// The chase, preservation, the keys and the normal forms: the steps of the
// judgement up to the forms, none of the designs after them.
int megitel(vizsgalat& v) {
  while (v.kovetkezo_lepes != lepes::javitas) {
    if (lep(v) != 0) return 1;
  }
  return 0;
}

// The first member not preserved, or else the first not decided, into indok.
void megorzes_indoka(const vizsgalat& v, std::string& indok) {
  // Two passes, so that a dependency known to be lost is named even when an undecided one stands
  // before it.
  for (size_t k = 0; k < v.megorzott.size(); ++k) {
    if (v.megorzott[k] == dontes::nem) {
      indok = "elveszett fuggoseg: " + fuggoseg(v, k);
      return;
    }
  }
  for (size_t k = 0; k < v.megorzott.size(); ++k) {
    if (v.megorzott[k] == dontes::nyitott) {
      indok = "nem dontott: megorzodik-e " + fuggoseg(v, k);
      return;
    }
  }
}

// The first schema below the form needed (4 BCNF, 3 3NF) or not decided,
// into indok, with its violation.
void forma_indoka(const vizsgalat& v, int kell, std::string& indok) {
  for (size_t i = 0; i < v.formak.size(); ++i) {
    const normalforma& nf = v.formak[i];
    // Has to come before the comparison below: 0 is less than any form needed, and an undecided
    // schema would be reported as failing.
    if (nf.forma == 0) {
      indok = "nem dontott: " + sema_szoveg(v, i) + " normalformaja";
      return;
    }
    if (nf.forma >= kell) continue;
    indok = sema_szoveg(v, i) + " nincs " + forma_neve(kell) + "-ben";
    // A violation of a lower form violates every higher one too.
    if (nf.van_serto) {
      indok += ": " + nevsor(*v.m, elemei(nf.serto_bal)) + "->" +
               v.m->oszlopok[size_t(nf.serto_jobb)];
    }
    return;
  }
}

// Returns 0 when a judgement was reached, also an unfavourable one, and 1 when none could be, with
// the reason in out.indok if there is one.
int osztalyoz_(const modell& feladat, const modell& beadott, cel c, osztalyzat& out) {
  modell m;
  std::string indok;
  const int lefed = megitelendo(feladat, beadott, m, indok);
  if (lefed == 2) {
    out.indok = indok;
    return 1;
  }
  out.lefed = igen_nem(lefed == 0);
  // A submission that does not cover the task is graded on that alone; the later fields keep their
  // initial values.
  if (lefed != 0) {
    out.indok = indok;
    return 0;
  }
  vizsgalat v = vizsgalat_kezd(m);
  if (megitel(v) != 0) {
    out.indok = v.hiba;
    return 1;
  }
  // The verdict counts only once the chase has finished; until then it is undecided, not lossy.
  out.vesztesegmentes = v.illesztes_kesz ? igen_nem(v.vesztesegmentes) : dontes::nyitott;
  out.megorzo = v.megorzo;
  const bool decided = std::none_of(v.formak.begin(), v.formak.end(),
                                    [](const normalforma& nf) { return nf.forma == 0; });
  // Forms 4, 2, 3 give 2, while 4, 0, 3 leave the field as it was, since the undecided one might
  // be the lowest. The test for empty guards the dereference of what min_element returns.
  if (decided && !v.formak.empty()) {
    out.legalacsonyabb = std::min_element(v.formak.begin(), v.formak.end(),
                                          [](const normalforma& a, const normalforma& b) {
                                            return a.forma < b.forma;
                                          })
                             ->forma;
  }

  // The conditions in the order a reader checks them by hand; the first
  // unmet one is the reason.
  const bool sajat = !beadott.fuggosegek.empty() || !beadott.tobbek.empty();
  std::string tanu;
  if (sajat && !egyenerteku(beadott, feladat, tanu)) {
    out.indok = "a fuggosegek nem egyenertekuek a feladatevel: " + tanu;
  } else if (out.vesztesegmentes == dontes::nem) {
    out.indok = "nem vesztesegmentes";
  } else if (out.vesztesegmentes == dontes::nyitott) {
    out.indok = "nem dontott: vesztesegmentes-e";
  } else {
    // Only this goal demands preservation, as a decomposition into BCNF cannot always keep every
    // dependency. For the other goal the result is still reported in out.megorzo.
    if (c == cel::harmadik) megorzes_indoka(v, out.indok);
    if (out.indok.empty()) forma_indoka(v, c == cel::harmadik ? 3 : 4, out.indok);
  }
  // Any condition added above must write a reason when it is unmet, or the submission passes.
  out.megfelel = out.indok.empty();
  return 0;
}

}  // namespace

int osztalyoz(const modell& feladat, const modell& beadott, cel c,
              const std::string& fajl, osztalyzat& out) {
  out = osztalyzat{};
  out.fajl = fajl;
  int status = 1;
  try {
    status = osztalyoz_(feladat, beadott, c, out);
  } catch (const std::bad_alloc&) {
    // An empty reason selects the text about memory below.
    out.indok.clear();
  }
  if (status != 0) {
    const std::string reason =
        out.indok.empty() ? "a vizsgalat nem fer el a memoriaban" : out.indok;
    // Replaces the whole grade, so that verdicts filled in before the failure are not reported as
    // results. The reason was copied out first because this overwrites it.
    out = olvashatatlan(fajl, fajl + ": " + reason);
  }
  return status;
}

osztalyzat olvashatatlan(const std::string& fajl, const std::string& indok) {
  osztalyzat out;
  out.fajl = fajl;
  out.indok = indok;
  return out;
}

// Form 0, not decided, and numbers out of range give an empty name, which leaves the CSV field
// empty.
const char* forma_neve(int forma) {
  static const char* const names[] = {"", "1NF", "2NF", "3NF", "BCNF", "4NF"};
  return forma >= 0 && forma <= 5 ? names[forma] : "";
}
