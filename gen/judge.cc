#include "gen/judge.h"

#include <algorithm>

#include "design/analysis.h"
#include "input/reader.h"

int mer(const std::string& szoveg, const std::string& nev, meres& e, std::string& hiba) {
  modell m;
  if (elemez(m, szoveg, nev, hiba) != 0) return 1;
  vizsgalat v = vizsgalat_kezd(m);
  // The repair and the designs come after the forms and decide nothing the
  // order asks for: the search stops before them, as it judges many
  // candidates for each exercise it keeps.
  while (v.kovetkezo_lepes != lepes::javitas && v.kovetkezo_lepes != lepes::kesz) {
    if (lep(v) != 0) {
      hiba = nev + ": " + v.hiba;
      return 1;
    }
  }
  e.vesztesegmentes = v.vesztesegmentes;
  e.menetek = v.menetek;
  e.legalacsonyabb = v.formak.empty() ? 4 : 5;
  for (const normalforma& f : v.formak) {
    e.legalacsonyabb = std::min(e.legalacsonyabb, f.forma);
  }
  // Without multivalued dependencies a form above BCNF says nothing more.
  e.legalacsonyabb = std::min(e.legalacsonyabb, 4);
  return 0;
}
