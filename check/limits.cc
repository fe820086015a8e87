/*
 * Measures an input and, when it has many columns, caps every work limit in proportion to that
 * size.
 */
#include "check/limits.h"

#include <algorithm>

uint64_t modell_merete(const modell& m) {
  uint64_t out = m.balok.size() + m.fuggosegek.size();
  for (const std::vector<int32_t>& row : m.relaciok) out += row.size();
  return out;
}

korlatok merethez(const korlatok& k, size_t oszlopszam, uint64_t meret) {
  if (oszlopszam <= k.kis_oszlopszam) return k;
  const uint64_t most = k.alap + k.meretenkent * meret;
  korlatok out = k;
  // Limits are only lowered: with the defaults, size 1000 gives a cap of 1010000, which replaces
  // javitas's 100000000.
  for (uint64_t* limit :
       {&out.egyes, &out.ellenpelda, &out.fedes, &out.megorzes, &out.kulcsok, &out.sema,
        &out.formak, &out.javitas, &out.vetites, &out.vetitesek, &out.szintezis,
        &out.bcnf, &out.tobb}) {
    *limit = std::min(*limit, most);
  }
  return out;
}
