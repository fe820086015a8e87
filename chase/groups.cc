#include "chase/groups.h"

#include <algorithm>

namespace {

void betesz(csoporttabla& t, uint64_t key, int32_t row, uint64_t mag) {
  const size_t mask = t.helyek.size() - 1;
  size_t at = kezdohely(t, key, mag);
  while (t.helyek[at].sor >= 0) at = (at + 1) & mask;
  t.helyek[at] = csoportbejegyzes{ujjlenyomat(key), row};
  ++t.foglalt;
}

}  // namespace

void csoportokat_kezd(csoportok& g, int32_t rows, uint64_t random, bool collide,
                      size_t bytes) {
  g.szavak = (size_t(rows) + 63) / 64;
  g.korlat = bytes / 8;
  g.lefedett.clear();
  g.mag = random | 1;
  g.utkozo = collide;
  g.id_bitek = 1;
  while (g.id_bitek < 31 && (int64_t(1) << g.id_bitek) < rows) ++g.id_bitek;
  g.tablak.clear();
}

template <class C>
void keresot_kezd(csoportkereso<C>& k, csoportok& g, int32_t& which, const C* const* left,
                  size_t width) {
  if (which < 0) {
    which = int32_t(g.tablak.size());
    g.tablak.emplace_back();
    const size_t words = g.lefedett.size() + g.szavak;
    if (size_t(which) * g.szavak == g.lefedett.size() && words <= g.korlat) {
      // Grown by doubling, but never past the bound.
      if (words > g.lefedett.capacity())
        g.lefedett.reserve(std::min(g.korlat, 2 * words));
      g.lefedett.resize(words, 0);
    }
  }
  k.bal = left;
  k.szelesseg = width;
  k.bitek = g.id_bitek;
  k.utkozo = g.utkozo;
  k.pontos = !g.utkozo && width * size_t(g.id_bitek) <= 32;
  k.mag = g.mag;
  k.sajat = &g.tablak[size_t(which)];
  k.elok = &g.elok;
  k.elozo_sor = -1;
  k.lefedett = lefedettje(g, which);
  // A small table is read in full by most applications, and comes from far
  // in the caches when many tables take turns: ask for all of it at once.
  const std::vector<csoportbejegyzes>& slots = k.sajat->helyek;
  if (slots.size() <= 128) elore(slots.data(), slots.size() * sizeof(csoportbejegyzes));
}

template <class C>
void novel(csoportkereso<C>& k) {
  csoporttabla& t = *k.sajat;
  std::vector<uint64_t>& live = *k.elok;  // key, row
  live.clear();
  for (const csoportbejegyzes& e : t.helyek) {
    uint64_t key;
    if (e.sor < 0 || lefedve(k, e.sor) || !kulcs(k, e.sor, key) ||
        ujjlenyomat(key) != e.kulcs)
      continue;
    live.push_back(key);
    live.push_back(uint64_t(e.sor));
  }
  // Four slots for each live entry: the table fills again after as many new
  // groups as it holds.
  t.hely_bitek = 5;
  while ((size_t(1) << t.hely_bitek) < 2 * live.size()) ++t.hely_bitek;
  t.helyek.assign(size_t(1) << t.hely_bitek, csoportbejegyzes{0, -1});
  t.foglalt = 0;
  for (size_t i = 0; i < live.size(); i += 2)
    betesz(t, live[i], int32_t(live[i + 1]), k.mag);
}

template void keresot_kezd(csoportkereso<apro_sejt>&, csoportok&, int32_t&,
                           const apro_sejt* const*, size_t);
template void keresot_kezd(csoportkereso<keskeny_sejt>&, csoportok&, int32_t&,
                           const keskeny_sejt* const*, size_t);
template void keresot_kezd(csoportkereso<szeles_sejt>&, csoportok&, int32_t&,
                           const szeles_sejt* const*, size_t);
template void novel(csoportkereso<apro_sejt>&);
template void novel(csoportkereso<keskeny_sejt>&);
template void novel(csoportkereso<szeles_sejt>&);
