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
  // The least of the decided forms; while one is not decided it says only
  // that the lowest is not above it, unless it is 1NF, below which there
  // is none.
  int lowest = 4;  // without multivalued dependencies nothing is above BCNF
  bool open = false;
  for (const normalforma& f : v.formak) {
    if (f.forma == 0) open = true;
    if (f.forma > 0) lowest = std::min(lowest, f.forma);
  }
  e.legalacsonyabb = open && lowest > 1 ? 0 : lowest;
  return 0;
}
