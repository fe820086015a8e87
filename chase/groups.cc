#include "chase/groups.h"

#include <algorithm>
#include <cassert>

namespace {

// Makes room in v for need elements, by doubling but within the budget,
// the old elements and the new ones counted while both are held.
template <class T>
bool bovit(csoportok& g, std::vector<T>& v, size_t need) {
  const size_t had = v.capacity();
  if (need <= had) return true;
  const size_t room = (g.keret - g.hasznalt) / sizeof(T);
  if (need > room) return false;
  v.reserve(std::min(room, std::max(need, 2 * had)));
  g.hasznalt += (v.capacity() - had) * sizeof(T);
  return true;
}

// A hash of a left side (and a right-hand column, or -1), under g's mag.
uint64_t oldal_hash(const csoportok& g, const int32_t* columns, size_t n, int32_t right) {
  uint64_t h = uint64_t(uint32_t(right));
  for (size_t i = 0; i < n; ++i) {
    h = (h ^ uint32_t(columns[i])) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  return h * g.mag;
}

bool ugyanott(const csoportok& g, uint32_t from, uint32_t n,
              const std::vector<int32_t>& columns) {
  return n == columns.size() &&
         std::equal(columns.begin(), columns.end(), g.balok.begin() + from);
}

// The slot of index where the member that same finds is, or the free slot
// where it would go. An index has a free slot always: it grows at half full.
template <class Same>
size_t indexhely(const std::vector<int32_t>& index, uint64_t hash, Same same) {
  const size_t mask = index.size() - 1;
  size_t at = size_t(hash >> 32) & mask;
  while (index[at] >= 0 && !same(index[at])) at = (at + 1) & mask;
  return at;
}

// Makes room in index for one member more, as members of count count,
// placed again by where (their hash).
template <class Hash>
void indexet_bovit(std::vector<int32_t>& index, size_t count, Hash where) {
  if (2 * (count + 1) <= index.size()) return;
  const size_t slots = std::max<size_t>(16, 2 * index.size());
  index.assign(slots, -1);
  for (size_t i = 0; i < count; ++i) {
    size_t at = size_t(where(int32_t(i)) >> 32) & (slots - 1);
    while (index[at] >= 0) at = (at + 1) & (slots - 1);
    index[at] = int32_t(i);
  }
}

// The table of the left side columns, made now if there is none.
int32_t tablat_ad(csoportok& g, const std::vector<int32_t>& columns, uint32_t from) {
  const auto hash_of = [&](int32_t t) {
    const csoporttabla& x = g.tablak[size_t(t)];
    return oldal_hash(g, g.balok.data() + x.bal_kezdet, x.bal_hossz, -1);
  };
  const uint64_t hash = oldal_hash(g, columns.data(), columns.size(), -1);
  const auto same = [&](int32_t t) {
    const csoporttabla& x = g.tablak[size_t(t)];
    return ugyanott(g, x.bal_kezdet, x.bal_hossz, columns);
  };
  if (!g.tabla_hol.empty()) {
    const size_t at = indexhely(g.tabla_hol, hash, same);
    if (g.tabla_hol[at] >= 0) return g.tabla_hol[at];
  }
  indexet_bovit(g.tabla_hol, g.tablak.size(), hash_of);
  const int32_t t = int32_t(g.tablak.size());
  g.tablak.emplace_back();
  g.tablak.back().bal_kezdet = from;
  g.tablak.back().bal_hossz = uint32_t(columns.size());
  g.tabla_hol[indexhely(g.tabla_hol, hash, same)] = t;
  return t;
}

void elhagy(csoportok& g, csoporttabla& t) {
  g.hasznalt -= (t.helyek.capacity() + t.kulcsok.capacity()) * sizeof(uint32_t);
  t.helyek = {};
  t.kulcsok = {};
  t.foglalt = 0;
  t.elhagyva = true;
  ++g.szamlalo.elhagyott;
}

// The entries of t whose key is their row's still, into live by row. Any
// other entry's key holds a dead id and can match no more.
template <class C, bool tarolt>
void elo_bejegyzesek(const csoportkereso<C>& k, const csoporttabla& t,
                     std::vector<karchely>& live) {
  constexpr size_t words = hely_szavai<C, tarolt>;
  live.clear();
  for (size_t at = 0; at < t.helyek.size(); at += words) {
    const uint32_t* const e = &t.helyek[at];
    if (szabad_hely<C, tarolt>(e)) continue;
    int32_t row = int32_t(hely_hivatkozasa<C, tarolt>(e));
    uint64_t key = 0;
    if (tarolt) {
      const uint32_t* const entry = t.kulcsok.data() + size_t(row) * (1 + k.szelesseg);
      row = int32_t(entry[0]);
      if (!azonos(k, entry, row) || !kulcs(k, row, key)) continue;
    } else if (!kulcs(k, row, key) ||
               lenyomat<C, tarolt>(key) != hely_lenyomata<C, tarolt>(e)) {
      continue;
    }
    live.push_back(karchely{key, row});
  }
  // Entries of one key are met on its probe path in the order they went in:
  // by row, not in the order of the slots, which mag decides.
  std::sort(live.begin(), live.end(),
            [](const karchely& x, const karchely& y) { return x.sor < y.sor; });
}

// Rebuilds t with 2^bits slots, holding the entries in live.
template <class C, bool tarolt>
void ujraepit(const csoportkereso<C>& k, csoporttabla& t,
              const std::vector<karchely>& live, int bits) {
  std::fill(t.helyek.begin(), t.helyek.end(), szabad);
  t.hely_bitek = bits;
  t.foglalt = 0;
  t.kulcsok.clear();
  const size_t mask = t.helyek.size() / hely_szavai<C, tarolt> - 1;
  for (const karchely& e : live) {
    size_t at = kezdohely(e.kulcs, k.mag, bits);
    while (!szabad_hely<C, tarolt>(&t.helyek[at * hely_szavai<C, tarolt>]))
      at = (at + 1) & mask;
    felvesz<C, tarolt>(k, t, e.kulcs, e.sor, at);
  }
}

// Makes room in k's table for rows more entries, so that it does not grow
// while they are recorded; a rebuild drops the entries whose row has moved.
// False when the budget has no room: the table is then given up.
template <class C, bool tarolt>
bool helyet_csinal(csoportkereso<C>& k, csoportok& g, size_t rows) {
  constexpr size_t words = hely_szavai<C, tarolt>;
  csoporttabla& t = *k.sajat;
  const size_t stride = tarolt ? 1 + k.szelesseg : 0;
  if (2 * (t.foglalt + rows) * words <= t.helyek.size() &&
      t.kulcsok.size() + rows * stride <= t.kulcsok.capacity())
    return true;
  // Rebuilt without the entries whose row has moved, with four slots for
  // each entry kept and two for each row to come: the table fills again
  // after as many new groups as it holds.
  std::vector<karchely>& live = g.elok;
  elo_bejegyzesek<C, tarolt>(k, t, live);
  const size_t kept = live.size();
  int bits = 5;
  while ((size_t(1) << bits) < std::max(4 * kept, 2 * (kept + rows))) ++bits;
  const size_t had = t.helyek.capacity() + t.kulcsok.capacity();
  const size_t slots = words << bits, entries = ((size_t(1) << bits) / 2) * stride;
  ++g.szamlalo.ujraepites;
  // The old slots are freed only once the new ones are made.
  if ((slots + entries) * sizeof(uint32_t) > g.keret - g.hasznalt) {
    elhagy(g, t);
    k.sajat = nullptr;
    return false;
  }
  std::vector<uint32_t>(slots, szabad).swap(t.helyek);
  std::vector<uint32_t> fresh;
  fresh.reserve(entries);
  fresh.swap(t.kulcsok);
  g.hasznalt =
      g.hasznalt + (t.helyek.capacity() + t.kulcsok.capacity() - had) * sizeof(uint32_t);
  ujraepit<C, tarolt>(k, t, live, bits);
  return true;
}

}  // namespace

void csoportokat_kezd(csoportok& g, int32_t rows, uint64_t random, int key_bits,
                      size_t bytes) {
  g = csoportok{};
  g.sorok = rows;
  g.szavak = (size_t(rows) + 63) / 64;
  g.keret = bytes;
  g.mag = random | 1;
  g.kulcs_bitek = key_bits;
  g.id_bitek = 1;
  while (g.id_bitek < 31 && (int64_t(1) << g.id_bitek) < rows) ++g.id_bitek;
}

int32_t kepviseletet_ad(csoportok& g, oszlopsor left, int32_t right) {
  std::vector<int32_t>& columns = g.oszlopai;
  columns.assign(left.begin(), left.end());
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  const auto hash_of = [&](int32_t i) {
    const kepviselet& x = g.kepviseletek[size_t(i)];
    return oldal_hash(g, g.balok.data() + x.bal_kezdet, x.bal_hossz, x.jobb);
  };
  const uint64_t hash = oldal_hash(g, columns.data(), columns.size(), right);
  const auto same = [&](int32_t i) {
    const kepviselet& x = g.kepviseletek[size_t(i)];
    return x.jobb == right && ugyanott(g, x.bal_kezdet, x.bal_hossz, columns);
  };
  if (!g.kepv_hol.empty()) {
    const size_t at = indexhely(g.kepv_hol, hash, same);
    if (g.kepv_hol[at] >= 0) return g.kepv_hol[at];
  }
  // A kepviselet without room for its bits is not made: its dependency looks
  // at every row.
  const size_t from = g.lefedett.size();
  if (!bovit(g, g.lefedett, from + g.szavak)) return -1;
  indexet_bovit(g.kepv_hol, g.kepviseletek.size(), hash_of);
  const uint32_t at = uint32_t(g.balok.size());
  g.balok.insert(g.balok.end(), columns.begin(), columns.end());
  g.lefedett.resize(from + g.szavak, 0);
  kepviselet x;
  x.bal_kezdet = at;
  x.bal_hossz = uint32_t(columns.size());
  x.jobb = right;
  x.lefedett = from;
  const int32_t i = int32_t(g.kepviseletek.size());
  g.kepviseletek.push_back(x);
  g.kepv_hol[indexhely(g.kepv_hol, hash, same)] = i;
  return i;
}

csoporttabla* tablaja(csoportok& g, int32_t which) {
  if (which < 0) return nullptr;
  const int32_t t = g.kepviseletek[size_t(which)].tabla;
  if (t < 0 || g.tablak[size_t(t)].elhagyva) return nullptr;
  return &g.tablak[size_t(t)];
}

template <class C>
void keresot_kezd(csoportkereso<C>& k, csoportok& g, int32_t which, oszlopsor written,
                  const C* cells, std::vector<const C*>& left) {
  left.clear();
  const auto add = [&](int32_t c) {
    left.push_back(cells + size_t(c) * size_t(g.sorok));
  };
  if (which >= 0) {
    const kepviselet& x = g.kepviseletek[size_t(which)];
    for (uint32_t i = 0; i < x.bal_hossz; ++i) add(g.balok[x.bal_kezdet + i]);
  } else {
    for (int32_t c : written) add(c);
  }
  k.bal = left.data();
  k.szelesseg = left.size();
  k.bitek = g.id_bitek;
  k.kulcs_bitek = g.kulcs_bitek;
  // An exact key of 24 ones would read as a free one-word slot: it takes
  // every id of 2^bits - 1, possible only in a tableau of 2^bits rows.
  const size_t key_bits = k.szelesseg * size_t(g.id_bitek);
  const bool one_word = std::is_same_v<C, apro_sejt>;
  const size_t fits = one_word ? 24 : 32;
  k.tarolt = g.kulcs_bitek >= 0 ||
             !(key_bits < fits ||
               (key_bits == fits && (!one_word || (int64_t(1) << g.id_bitek) > g.sorok)));
  k.mag = g.mag;
  k.sajat = tablaja(g, which);
  k.szamlalo = &g.szamlalo;
  k.elozo_sor = -1;
  k.lefedett = lefedettje(g, which);
  k.karc = nullptr;
}

template <class C>
bool tablat_kesz(csoportkereso<C>& k, csoportok& g, int32_t which, size_t rows) {
  if (g.kepviseletek[size_t(which)].tabla < 0) {
    const kepviselet& x = g.kepviseletek[size_t(which)];
    const auto first = g.balok.begin() + x.bal_kezdet;
    const std::vector<int32_t> columns(first, first + x.bal_hossz);
    const int32_t t = tablat_ad(g, columns, x.bal_kezdet);
    g.kepviseletek[size_t(which)].tabla = t;
    // A table keeps the layout of its first use: its key's width and the
    // cells' type are the same at every use.
    if (g.tablak[size_t(t)].helyek.empty()) g.tablak[size_t(t)].tarolt = k.tarolt;
  }
  k.sajat = tablaja(g, which);
  if (!k.sajat) return false;
  assert(k.sajat->tarolt == k.tarolt);
  return k.tarolt ? helyet_csinal<C, true>(k, g, rows)
                  : helyet_csinal<C, false>(k, g, rows);
}

namespace {

// csoporttabla_hibaja for a table of one layout.
template <class C, bool tarolt>
std::string tabla_hibaja(const csoportkereso<C>& k, const csoporttabla& t, int32_t rows,
                         bool naprakesz) {
  constexpr size_t words = hely_szavai<C, tarolt>;
  size_t taken = 0;
  for (size_t at = 0; at < t.helyek.size(); at += words)
    taken += !szabad_hely<C, tarolt>(&t.helyek[at]);
  if (taken != t.foglalt) return "a group table's entries miscounted";
  if (2 * t.foglalt * words > t.helyek.size()) return "a group table fuller than half";
  if (t.tarolt && t.kulcsok.size() != t.foglalt * (1 + k.szelesseg))
    return "a group table's stored keys miscounted";
  for (int32_t r = 0; r < rows && naprakesz; ++r) {
    uint64_t key;
    if (lefedve(k, r) || !kulcs(k, r, key)) continue;
    size_t at;
    bool self;
    if (bejar<C, tarolt>(k, t, key, r, at, self) < 0 && !self)
      return "row " + std::to_string(r) + " has no entry of its group";
  }
  return "";
}

}  // namespace

template <class C>
std::string csoporttabla_hibaja(const csoportkereso<C>& k, const csoporttabla& t,
                                int32_t rows, bool naprakesz) {
  // The look-ups of the check are not the chase's: its counts stay as they were.
  const csoportszamlalo counted = *k.szamlalo;
  const std::string wrong = k.tarolt ? tabla_hibaja<C, true>(k, t, rows, naprakesz)
                                     : tabla_hibaja<C, false>(k, t, rows, naprakesz);
  *k.szamlalo = counted;
  return wrong;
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

#define LOSSLESS_GROUPS(C)                                                               \
  template void keresot_kezd(csoportkereso<C>&, csoportok&, int32_t, oszlopsor,          \
                             const C*, std::vector<const C*>&);                          \
  template bool tablat_kesz(csoportkereso<C>&, csoportok&, int32_t, size_t);             \
  template void karcra(csoportkereso<C>&, csoportok&, size_t);                           \
  template std::string csoporttabla_hibaja(const csoportkereso<C>&, const csoporttabla&, \
                                           int32_t, bool);
LOSSLESS_GROUPS(apro_sejt)
LOSSLESS_GROUPS(keskeny_sejt)
LOSSLESS_GROUPS(szeles_sejt)
