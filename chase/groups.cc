#include "chase/groups.h"

#include <algorithm>

namespace {

template <class C>
void betesz(csoporttabla& t, uint64_t key, int32_t row, uint64_t mag) {
  constexpr size_t words = hely_szavai<C>;
  const size_t mask = t.helyek.size() / words - 1;
  size_t at = kezdohely(key, mag, t.hely_bitek);
  while (!szabad_hely<C>(&t.helyek[at * words])) at = (at + 1) & mask;
  helyre_ir<C>(&t.helyek[at * words], ujjlenyomat<C>(key), row);
  ++t.foglalt;
}

}  // namespace

void csoportokat_kezd(csoportok& g, int32_t rows, uint64_t random, bool collide,
                      size_t bytes) {
  g.sorok = rows;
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
  // An exact key of all ones would read as a free slot: it takes every id
  // of 2^bits - 1, possible only in a tableau of 2^bits rows.
  const size_t key_bits = width * size_t(g.id_bitek);
  const size_t kept = size_t(lenyomat_bitek<C>);
  k.pontos =
      !g.utkozo &&
      (key_bits < kept ||
       (key_bits == kept && (!egyszavas<C> || (int64_t(1) << g.id_bitek) > g.sorok)));
  k.mag = g.mag;
  k.sajat = &g.tablak[size_t(which)];
  k.elok = &g.elok;
  k.elozo_sor = -1;
  k.lefedett = lefedettje(g, which);
  k.karc = nullptr;
}

template <class C>
void karcra(csoportkereso<C>& k, csoportok& g, size_t rows) {
  k.karc = &g;
  g.karc_bitek = 4;
  while ((size_t(1) << g.karc_bitek) < 2 * rows) ++g.karc_bitek;
  if (g.karc.size() < (size_t(1) << g.karc_bitek))
    g.karc.resize(size_t(1) << g.karc_bitek, karchely{0, -1});
}

void karcot_urit(csoportok& g) {
  for (uint32_t at : g.karc_foglalt) g.karc[at].sor = -1;
  g.karc_foglalt.clear();
}

template <class C>
void novel(csoportkereso<C>& k) {
  csoporttabla& t = *k.sajat;
  std::vector<uint64_t>& live = *k.elok;  // key, row
  live.clear();
  constexpr size_t words = hely_szavai<C>;
  for (size_t at = 0; at < t.helyek.size(); at += words) {
    const uint32_t* const e = &t.helyek[at];
    if (szabad_hely<C>(e)) continue;
    const int32_t row = hely_sora<C>(e);
    uint64_t key;
    if (lefedve(k, row) || !kulcs(k, row, key) ||
        ujjlenyomat<C>(key) != hely_lenyomata<C>(e))
      continue;
    live.push_back(key);
    live.push_back(uint64_t(row));
  }
  // Four slots for each live entry: the table fills again after as many new
  // groups as it holds.
  t.hely_bitek = 5;
  while ((size_t(1) << t.hely_bitek) < 2 * live.size()) ++t.hely_bitek;
  t.helyek.assign(words << t.hely_bitek, szabad);
  t.foglalt = 0;
  for (size_t i = 0; i < live.size(); i += 2)
    betesz<C>(t, live[i], int32_t(live[i + 1]), k.mag);
}

template void keresot_kezd(csoportkereso<apro_sejt>&, csoportok&, int32_t&,
                           const apro_sejt* const*, size_t);
template void keresot_kezd(csoportkereso<keskeny_sejt>&, csoportok&, int32_t&,
                           const keskeny_sejt* const*, size_t);
template void keresot_kezd(csoportkereso<szeles_sejt>&, csoportok&, int32_t&,
                           const szeles_sejt* const*, size_t);
template void karcra(csoportkereso<apro_sejt>&, csoportok&, size_t);
template void karcra(csoportkereso<keskeny_sejt>&, csoportok&, size_t);
template void karcra(csoportkereso<szeles_sejt>&, csoportok&, size_t);
template void novel(csoportkereso<apro_sejt>&);
template void novel(csoportkereso<keskeny_sejt>&);
template void novel(csoportkereso<szeles_sejt>&);
