#include "check/row_keys.h"

#include <algorithm>

#include "check/subsets.h"

namespace {

// Splits r into the columns every key holds (core) and those that may be in
// some key (szabad); the rest are in none. A column that is on no right
// side, or not in the closure of the other columns, is in every key; one
// that is, and is on no left side, is in none, as any key holding it would
// still be a superkey without it.
bool feloszt(lezaro& e, const halmaz& r, const halmaz& jobbak, const halmaz& balok,
             uint64_t hatar, halmaz& core, std::vector<int32_t>& szabad) {
  core = ures_halmaz(e.oszlopszam);
  halmaz rest;
  for (int32_t c = kovetkezo_oszlop(r, 0); c >= 0; c = kovetkezo_oszlop(r, c + 1)) {
    if (e.munka > hatar) return false;
    if (eleme(jobbak, c)) {
      rest = r;
      kivesz(rest, c);
      if (egyesbol(e, rest, c) || meghataroz(e, rest, c)) {
        if (eleme(balok, c)) szabad.push_back(c);
        continue;
      }
    }
    betesz(core, c);
  }
  return true;
}

}  // namespace

int sema_kulcsai(lezaro& e, const halmaz& r, const halmaz& jobbak, const halmaz& balok,
                 uint64_t hatar, std::vector<halmaz>& out) {
  out.clear();
  halmaz core, x, z;
  std::vector<int32_t> szabad;
  if (!feloszt(e, r, jobbak, balok, hatar, core, szabad)) return 1;
  if (lezartja(e, core, z, &r)) {
    out.push_back(core);
    return 0;
  }
  if (szabad.size() > 64) return 2;
  reszhalmazok sets;
  indit(sets, int(szabad.size()));
  uint64_t mask = 0, counted = 0;
  while (ajanl(sets, mask)) {
    e.munka += sets.munka - counted;
    counted = sets.munka;
    if (e.munka > hatar) return 1;
    x = core;
    maszkot_betesz(x, szabad, mask);
    if (lezartja(e, x, z, &r)) {
      out.push_back(x);
    } else {
      el(sets, mask);
    }
  }
  std::sort(out.begin(), out.end(), elobb);
  return 0;
}
