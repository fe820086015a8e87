#include "gen/search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "driver/messages.h"
#include "gen/build.h"
#include "gen/random.h"
#include "input/text.h"

namespace {

// How far e is from what r asks; 0 when it meets it all. A wrong verdict
// weighs most, as the passes of the other verdict say little.
int tavolsag(const rendeles& r, const meres& e) {
  int d = 0;
  if (r.vesztesegmentes >= 0 && int(e.vesztesegmentes) != r.vesztesegmentes) d += 4;
  if (r.menetek >= 0) d += std::abs(e.menetek - r.menetek);
  if (r.forma > 0) d += std::abs(e.legalacsonyabb - r.forma);
  return d;
}

// Changes of one candidate before the search starts again from a new one:
// a hill that leads nowhere is left early.
constexpr int lepes_indulasonkent = 300;

// The most sub-schemas of n attributes none of which is inside another:
// the sets of n / 2 of them (Sperner), counted up to past felso.
uint64_t legtobb_sema(int n, uint64_t felso) {
  uint64_t c = 1;
  for (int i = 1; i <= n / 2 && c <= felso; ++i)
    c = c * uint64_t(n - n / 2 + i) / uint64_t(i);
  return c;
}

// What can be said of an order before any search: sizes no exercise has,
// and demands that an exercise's shape rules out (its sub-schemas are
// never one inside another, its dependencies never have an empty left
// side).
int lehetetlen(const rendeles& r, std::string& hiba) {
  const int n = r.attributumok;
  const double kulonbozo = n < 2 ? 0 : double(n) * (std::ldexp(1.0, n - 1) - 1);
  if (double(r.fuggosegek) > kulonbozo) {
    hiba = formaz(_("%d attributumon legfeljebb %llu nem trivialis fuggoseg van"), n,
                  static_cast<unsigned long long>(kulonbozo));
    return 1;
  }
  if (r.semak > 1 && n < 2) {
    hiba = _("egy attributumon csak egy relaciosema lehet");
    return 1;
  }
  const uint64_t semak = legtobb_sema(n, uint64_t(r.semak));
  if (uint64_t(r.semak) > semak) {
    hiba = formaz(
        _("%d attributumon legfeljebb %llu relaciosema lehet ugy, hogy egyik se legyen "
          "egy masik resze"),
        n, (unsigned long long)semak);
    return 1;
  }
  // One sub-schema holds every attribute: its row is all a-symbols before
  // any pass. Two or more are each short of one: a first pass is needed,
  // and each pass but the last joins two classes of a column.
  if (r.semak == 1 && r.vesztesegmentes == 0) {
    hiba = _("egyetlen relaciosema mindig vesztesegmentes: sora kezdettol csupa a-jel");
    return 1;
  }
  if (r.semak == 1 && r.menetek > 0) {
    hiba = _("egyetlen relaciosemanal a tabla-modszer menet nelkul all meg: --passes 0");
    return 1;
  }
  if (r.semak > 1 && r.menetek == 0) {
    hiba =
        _("menet nelkul csak egyetlen relaciosemanal all meg a tabla-modszer: "
          "--schemas 1");
    return 1;
  }
  const long long most_passes = (long long)(r.semak - 1) * n + 1;
  if (r.menetek > most_passes) {
    hiba = formaz(
        _("%d relaciosema es %d attributum mellett a tabla-modszer legfeljebb %lld "
          "menetet tesz"),
        r.semak, n, most_passes);
    return 1;
  }
  // Without dependencies the first pass changes nothing.
  if (r.fuggosegek == 0 && r.semak > 1 && r.vesztesegmentes == 1) {
    hiba = _("fuggosegek nelkul tobb relaciosema illesztese nem vesztesegmentes");
    return 1;
  }
  if (r.fuggosegek == 0 && r.semak > 1 && r.menetek > 1) {
    hiba = _("fuggosegek nelkul a tabla-modszer az elso menet utan megall: --passes 1");
    return 1;
  }
  // A sub-schema of one or two attributes, or one without dependencies, is
  // in BCNF.
  if (r.forma > 0 && r.forma < 4 && (r.fuggosegek == 0 || n < 3)) {
    hiba =
        formaz(_("a legalacsonyabb normalforma nem lehet %s: fuggosegek nelkul, es 3-nal "
                 "kevesebb attributumon, minden relaciosema BCNF-ben van"),
               forma_neve(r.forma));
    return 1;
  }
  return 0;
}

// One exercise that meets r and is not in latott. Returns 0, or 1 when the
// budget ran out.
int keres(const rendeles& r, veletlen& v, const std::set<std::string>& latott,
          talalat& ki, std::string& hiba) {
  int keret = keret_feladatonkent;
  while (keret > 0) {
    feladat f;
    --keret;  // a start that cannot be built costs as much as a judgement
    if (!kiindulas(r, v, f)) continue;
    meres e;
    std::string szoveg = feladat_szoveg(f);
    if (mer(szoveg, "feladat", e, hiba) != 0) return 1;
    int d = tavolsag(r, e);
    for (int lepes = 0; keret > 0 && lepes < lepes_indulasonkent; ++lepes) {
      if (d == 0 && latott.count(szoveg) == 0) {
        ki = talalat{f, szoveg, e};
        return 0;
      }
      feladat g = f;
      if (!valtoztat(v, g)) continue;
      --keret;
      meres ge;
      const std::string gs = feladat_szoveg(g);
      if (mer(gs, "feladat", ge, hiba) != 0) return 1;
      const int gd = tavolsag(r, ge);
      // Equal distance is taken too, so that the search drifts off a flat.
      if (gd <= d) f = g, e = ge, szoveg = gs, d = gd;
    }
  }
  hiba.clear();
  return 1;
}

}  // namespace

std::string sorszam(int i, int darab) {
  std::string text = std::to_string(i + 1);
  const size_t szeles = std::max<size_t>(3, std::to_string(darab).size());
  return std::string(szeles > text.size() ? szeles - text.size() : 0, '0') + text;
}

int general(const rendeles& r, std::vector<talalat>& ki, std::string& hiba) {
  ki.clear();
  if (lehetetlen(r, hiba) != 0) return 1;
  veletlen v{r.mag};
  std::set<std::string> latott;
  for (int i = 0; i < r.darab; ++i) {
    talalat t;
    if (keres(r, v, latott, t, hiba) != 0) {
      if (hiba.empty()) {
        hiba = i == 0
                   ? formaz(_("%llu probalkozas utan sincs egy feladat, amely minden "
                              "feltetelnek megfelel"),
                            static_cast<unsigned long long>(keret_feladatonkent))
                   : formaz(_("%llu probalkozas utan sincs %d. kulonbozo feladat, "
                              "amely minden feltetelnek megfelel"),
                            static_cast<unsigned long long>(keret_feladatonkent), i + 1);
      }
      return 1;
    }
    latott.insert(t.szoveg);
    ki.push_back(std::move(t));
  }
  return 0;
}
