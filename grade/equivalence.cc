/*
 * Compares two sets of dependencies by testing each against the other, functional ones by closures
 * and multivalued ones by implication, and stops at the first that fails. Column numbers of one
 * model are used in the other, so both must list the same columns in the same order.
 */
#include "grade/equivalence.h"

#include "check/closure.h"
#include "check/mvd.h"
#include "check/rules.h"

namespace {

std::string nevsor(const modell& m, oszlopsor columns) {
  std::string out;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += ',';
    out += m.oszlopok[size_t(columns[i])];
  }
  return out;
}

// Whether every dependency of from follows from those of to; tanu names the
// first that does not.
bool kovetkezik(const modell& from, const modell& to, std::string& tanu) {
  const size_t n = to.oszlopok.size();
  const szabalyok f = modell_szabalyai(to);
  const tobbsor t = modell_tobbjei(to);
  lezaro e = lezarot_epit(f, n);
  // Functional dependencies can follow from the mix: A->>B with C->B gives A->B, which closures
  // over the functional ones alone would miss.
  if (!t.bal.empty()) tobbel_zar(e, f, t);
  for (const fugg& d : from.fuggosegek) {
    const oszlopsor x = bal(from, d);
    if (!meghataroz(e, halmazba(x.begin(), x.end(), n), d.jobb)) {
      tanu = nevsor(from, x) + "->" + from.oszlopok[size_t(d.jobb)];
      return false;
    }
  }
  uint64_t munka = 0;
  for (const tobb& d : from.tobbek) {
    const oszlopsor x = tobb_bal(from, d), y = tobb_jobb(from, d);
    if (!tobb_kovetkezik(t, f, halmazba(x.begin(), x.end(), n),
                         halmazba(y.begin(), y.end(), n), n, munka)) {
      tanu = nevsor(from, x) + "->>" + nevsor(from, y);
      return false;
    }
  }
  return true;
}

}  // namespace

bool egyenerteku(const modell& a, const modell& b, std::string& tanu) {
  // The && leaves tanu as the first direction set it.
  return kovetkezik(a, b, tanu) && kovetkezik(b, a, tanu);
}
