// The groups of rows that agree on a left side of several columns, kept
// between a dependency's applications; only the chase includes it.
//
// A group's key is the ids of a row's classes in the left-hand columns.
// Classes only grow, and an id whose class was joined into another never
// returns, so a key, once its classes live, keeps every row it had: the
// recorded row stays a member until a class of the key dies, and then no
// row can have the key again. A table holds 32 bits of each key (24 on a
// tableau of up to 256 rows), and the scratch table all 64: the ids side by
// side when they fit, and then a match is certain; else a hash of them, and
// a match is confirmed by comparing the two rows' classes.
//
// Two rows that agree on a left side agree there for good, and once the
// dependency has joined their right-hand cells these stay joined: from then
// on one of them stands for the other, and its applications pass the other
// over. A table's lefedett bits mark the rows that another row of their
// group stands for; every group holds a row not so marked, with the
// right-hand class of the marked ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "input/bits.h"

// A row's place in the classes of a column: the id of its class, and the
// next row of the class. Kept side by side, since they are read together.
// Both are rows: a tableau of up to 256 rows keeps them in 8 bits each, one
// of up to 65,536 rows in 16, so that more cells share a cache line.
template <class I>
struct sejt {
  I osztaly;
  I kov;
};
using apro_sejt = sejt<uint8_t>;
using keskeny_sejt = sejt<uint16_t>;
using szeles_sejt = sejt<int32_t>;
constexpr int64_t apro_sorok = int64_t(1) << 8;      // rows apro_sejt can number
constexpr int64_t keskeny_sorok = int64_t(1) << 16;  // rows keskeny_sejt can number

// One dependency's groups: a hash table from key to one row of the group,
// in the words of helyek. With ids of 8 bits (a tableau of up to 256 rows),
// a slot is one word, the key's 24 bits above the row's 8; else two, the
// key's 32 bits and the row. A slot of all ones is free: no key a table
// keeps is 24 or 32 ones (see ujjlenyomat). Entries whose row has since
// moved (their key can occur no more) are dropped when the table grows.
struct csoporttabla {
  std::vector<uint32_t> helyek;
  size_t foglalt = 0;
  int hely_bitek = 0;  // log2 of the slots
  // Whether it holds a row of each group: an application that looks at
  // every row may group them in the scratch table instead, and then it
  // does not, until an application that looks at every row in it.
  bool teljes = false;
};

// A slot of the scratch table: a key in full, and its group's row (-1: free).
struct karchely {
  uint64_t kulcs;
  int32_t sor;
};

// How C's tables keep a slot: in one word, or two.
template <class C>
constexpr bool egyszavas = std::is_same_v<C, apro_sejt>;
template <class C>
constexpr size_t hely_szavai = egyszavas<C> ? 1 : 2;
template <class C>
constexpr int lenyomat_bitek = egyszavas<C> ? 24 : 32;
constexpr uint32_t szabad = ~uint32_t(0);

// The tables of all dependencies, made as they are first needed. Slots are
// found by multiplying keys with mag, drawn at random (odd), so that no
// input can make keys crowd one place.
struct csoportok {
  std::vector<csoporttabla> tablak;
  std::vector<uint64_t> elok;  // scratch space for novel
  int id_bitek = 0;            // bits an id takes in an exact key
  int32_t sorok = 0;
  uint64_t mag = 1;
  bool utkozo = false;  // a test setting: every key hashes alike
  // Table t's lefedett bits, a bit a row: the szavak words from t * szavak,
  // for the tables made while they fit in korlat words; a table made later
  // has none, and its applications look at every row.
  std::vector<uint64_t> lefedett;
  size_t szavak = 0;
  size_t korlat = 0;
  // The table an application that looks at every row groups them in: the
  // rows are few (at most the tableau's), it stays in the nearest cache,
  // and it is emptied after each application, by the slots it filled.
  std::vector<karchely> karc;
  std::vector<uint32_t> karc_foglalt;
  int karc_bitek = 0;
};

// Asks for bytes of memory from start at once, a cache line at a time,
// rather than one miss at a time as a walk through them reaches each.
inline void elore(const void* start, size_t bytes) {
  const char* p = static_cast<const char*>(start);
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(p + at);
}

// What one application looks groups up with; C is the cells' type.
template <class C>
struct csoportkereso {
  const C* const* bal = nullptr;  // the left-hand columns' cells, as written
  size_t szelesseg = 0;
  int bitek = 0;
  bool pontos = false;  // keys are exact: equal keys mean agreement
  bool utkozo = false;
  uint64_t mag = 1;
  csoporttabla* sajat = nullptr;  // the dependency's table
  std::vector<uint64_t>* elok = nullptr;
  uint64_t elozo_kulcs = 0;      // the key last looked up, and its group's row:
  int32_t elozo_sor = -1;        // rows that moved together often share it
  uint64_t* lefedett = nullptr;  // the table's bits, if it has them
  csoportok* karc = nullptr;     // groups go to its scratch table, if set
};

// No tables yet, for a tableau of rows rows; their lefedett bits may take
// up to bytes.
void csoportokat_kezd(csoportok& g, int32_t rows, uint64_t random, bool collide,
                      size_t bytes);
// Table which's lefedett bits, const or not, or null when it has none (or
// which is -1).
template <class G>
inline auto* lefedettje(G& g, int32_t which) {
  const size_t from = size_t(which) * g.szavak;
  return which >= 0 && from < g.lefedett.size() ? g.lefedett.data() + from : nullptr;
}
// Prepares k for an application of a dependency whose left-hand columns'
// cells are left[0 .. width); which is the dependency's table in g.tablak,
// made now if it is -1.
template <class C>
void keresot_kezd(csoportkereso<C>& k, csoportok& g, int32_t& which, const C* const* left,
                  size_t width);
// A small table is read in full by most applications that use it, and
// comes from far in the caches when many tables take turns: asks for all of
// it at once.
inline void tablat_elore(const csoporttabla& t) {
  if (t.helyek.size() <= 256) elore(t.helyek.data(), t.helyek.size() * sizeof(uint32_t));
}
// Sends k's look-ups to g's scratch table, with room for rows rows (k's
// own table is left as it was); and empties it after them.
template <class C>
void karcra(csoportkereso<C>& k, csoportok& g, size_t rows);
void karcot_urit(csoportok& g);
// Rebuilds k's table without its dead entries, with room for as many again.
template <class C>
void novel(csoportkereso<C>& k);

// The key of row r; false when r is alone in its class in some left-hand
// column, and so agrees with no other row.
template <class C>
inline bool kulcs(const csoportkereso<C>& k, int32_t r, uint64_t& key) {
  key = 0;
  const C* const* column = k.bal;
  const C* const* const end = column + k.szelesseg;
  if (k.pontos) {
    for (; column != end; ++column) {
      const C cell = (*column)[r];
      if (cell.kov == r) return false;
      key = key << k.bitek | uint64_t(cell.osztaly);
    }
    return true;
  }
  for (; column != end; ++column) {
    const C cell = (*column)[r];
    if (cell.kov == r) return false;
    key = (key ^ uint32_t(cell.osztaly)) * 0xFF51AFD7ED558CCDull;
    key ^= key >> 32;
  }
  if (k.utkozo) key = 0;
  return true;
}

// Whether another row of its group stands for row r. Such a row is never
// recorded again, and no key it was recorded with can occur again.
template <class C>
inline bool lefedve(const csoportkereso<C>& k, int32_t r) {
  return k.lefedett && bit_eleme(k.lefedett, r);
}

template <class C>
inline bool egyutt(const csoportkereso<C>& k, int32_t r, int32_t q) {
  for (size_t i = 0; i < k.szelesseg; ++i) {
    if (k.bal[i][r].osztaly != k.bal[i][q].osztaly) return false;
  }
  return true;
}

// The first slot to try for key in a table of 2^bits slots.
inline size_t kezdohely(uint64_t key, uint64_t mag, int bits) {
  return size_t((key * mag) >> (64 - bits));
}

// The bits of a key that C's tables keep: the key itself when it is exact
// (which keresot_kezd allows only below all ones), else a hash of it that
// is never all ones, so that a slot of all ones stays free.
template <class C>
inline uint32_t ujjlenyomat(uint64_t key) {
  const uint32_t folded = uint32_t(key ^ (key >> 32));
  if (!egyszavas<C>) return folded;
  const uint32_t print = folded & 0xFFFFFF;
  return print == 0xFFFFFF ? print - 1 : print;
}

// A slot's parts; slot points to its first word.
template <class C>
inline bool szabad_hely(const uint32_t* slot) {
  return slot[hely_szavai<C> - 1] == szabad;
}
template <class C>
inline int32_t hely_sora(const uint32_t* slot) {
  return egyszavas<C> ? int32_t(slot[0] & 0xFF) : int32_t(slot[1]);
}
template <class C>
inline uint32_t hely_lenyomata(const uint32_t* slot) {
  return egyszavas<C> ? slot[0] >> 8 : slot[0];
}
template <class C>
inline void helyre_ir(uint32_t* slot, uint32_t print, int32_t row) {
  if (egyszavas<C>) {
    slot[0] = print << 8 | uint32_t(row);
  } else {
    slot[0] = print;
    slot[1] = uint32_t(row);
  }
}

// csoport in the scratch table.
template <class C>
inline int32_t karc_csoport(csoportkereso<C>& k, uint64_t key, int32_t r) {
  csoportok& g = *k.karc;
  k.elozo_kulcs = key;
  const size_t mask = (size_t(1) << g.karc_bitek) - 1;
  for (size_t at = kezdohely(key, k.mag, g.karc_bitek);; at = (at + 1) & mask) {
    karchely& e = g.karc[at];
    if (e.sor < 0) {
      e = karchely{key, r};
      g.karc_foglalt.push_back(uint32_t(at));
      k.elozo_sor = r;
      return -1;
    }
    if (e.kulcs == key && (k.pontos || egyutt(k, e.sor, r))) return k.elozo_sor = e.sor;
  }
}

// The group of row r, whose key is key: an earlier row of it, or -1 after
// recording r as its row. The group is remembered as the last one found.
template <class C>
inline int32_t csoport(csoportkereso<C>& k, uint64_t key, int32_t r) {
  if (k.karc) return karc_csoport(k, key, r);
  constexpr size_t words = hely_szavai<C>;
  csoporttabla& t = *k.sajat;
  if (2 * (t.foglalt + 1) * words > t.helyek.size()) novel(k);
  k.elozo_kulcs = key;
  const uint32_t print = ujjlenyomat<C>(key);
  const size_t mask = t.helyek.size() / words - 1;
  uint32_t* const slots = t.helyek.data();
  for (size_t at = kezdohely(key, k.mag, t.hely_bitek);; at = (at + 1) & mask) {
    uint32_t* const e = slots + at * words;
    if (szabad_hely<C>(e)) {
      helyre_ir<C>(e, print, r);
      ++t.foglalt;
      k.elozo_sor = r;
      return -1;
    }
    if (hely_lenyomata<C>(e) != print) continue;
    const int32_t row = hely_sora<C>(e);
    if (k.pontos || egyutt(k, row, r)) return k.elozo_sor = row;
  }
}
