// The groups of rows that agree on a left side of several columns, kept
// between applications; only the chase includes it.
//
// A group's key is the ids of a row's classes in the left-hand columns,
// taken in column order, each column once. Classes only grow, and an id
// whose class was joined into another never returns, so the rows of a key
// stay together for good: a row that moves takes a new key, and its old key
// holds a dead id and can occur no more.
//
// Two rows that agree on a left side agree there for good, and once a
// dependency has joined their right-hand cells these stay joined: from then
// on one of them stands for the other (covers it), and applications pass
// the covered row over. Covering belongs to a left side and a right-hand
// column together (a kepviselet, shared by the dependencies that have
// both); the table of entries belongs to the left side alone (shared by all
// its kepviseletek).
//
// A table maps keys to the rows recorded under them. Every entry keeps its
// key in full: in its slot when the ids fit side by side in 24 or 32 bits,
// else out of line (tarolt). An entry whose row has moved since keeps the
// old key, with its dead id, so it never matches again; such entries stay
// until the table is rebuilt. docs/design.md has why this keeps the chase
// exact.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "chase/bits.h"
#include "input/model.h"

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

// One left side's entries: a hash table from key to rows, in the words of
// helyek, in one of three layouts, fixed when the table is first used:
// - a key of ids side by side in 24 bits, on a tableau of up to 256 rows:
//   one word a slot, the key above the row's 8 bits;
// - a key of ids side by side in 32 bits: two words, the key and the row;
// - else (tarolt): two words, 32 bits of a hash of the key and the index of
//   the entry in kulcsok, which holds its row and then its ids in full.
// A free slot has its last word all ones, which none of these has: no exact
// key of one word is 24 ones (keresot_kezd sees to it), rows and indices
// are below 2^31.
struct csoporttabla {
  std::vector<uint32_t> helyek;
  std::vector<uint32_t> kulcsok;  // tarolt: row and ids of each entry
  size_t foglalt = 0;
  int hely_bitek = 0;                      // log2 of the slots
  bool tarolt = false;                     // whether keys are kept out of line
  bool elhagyva = false;                   // given up for the memory budget, for good
  uint32_t bal_kezdet = 0, bal_hossz = 0;  // its columns, in csoportok.balok
};

// What the dependencies with one left side and one right-hand column keep:
// their table, and a bit a row for the rows covered. Without bits (the
// budget was spent) it is not made, and its dependencies group every row
// in the scratch table.
struct kepviselet {
  static constexpr size_t nincs = ~size_t(0);
  uint32_t bal_kezdet = 0, bal_hossz = 0;  // its columns, in csoportok.balok
  int32_t jobb = -1;
  int32_t tabla = -1;       // in csoportok.tablak, -1: none
  size_t lefedett = nincs;  // its first word in csoportok.lefedett
  // Whether the table has, for each row that can have a group and is not
  // covered, an entry on its key's probe path of the row itself or of an
  // uncovered row of its group; and every row of a group has the same
  // right-hand class. An application that groups every row in the scratch
  // table leaves it false; the next one that would look at moved rows alone
  // looks at every row to make it true.
  bool naprakesz = false;
};

// A slot of the scratch table: a key in full, and its group's row (-1: free).
struct karchely {
  uint64_t kulcs;
  int32_t sor;
};

constexpr uint32_t szabad = ~uint32_t(0);

// What the chase counts of the rarer paths of a look-up, for the tests that
// must show they reach them.
struct csoportszamlalo {
  uint64_t onmaga = 0;      // entries of the row looked up met
  uint64_t fedett = 0;      // entries of covered rows passed over
  uint64_t idegen = 0;      // entries of another key met, whose hash is alike
  uint64_t ujraepites = 0;  // tables rebuilt
  uint64_t elhagyott = 0;   // tables given up for the budget
};

// The tables and kepviseletek of all dependencies, made as they are first
// needed. Slots are found by multiplying keys with mag (odd, drawn at random
// unless a test sets it), so that no input can make keys crowd one place.
//
// Tables and bits take at most keret bytes together; past it a table that
// would grow is given up, and a kepviselet that finds no room for its bits
// is not made. The answer of a look-up never depends on it.
struct csoportok {
  std::vector<csoporttabla> tablak;
  std::vector<kepviselet> kepviseletek;
  std::vector<int32_t> balok;      // normalized left sides, one after another
  std::vector<int32_t> tabla_hol;  // hash index of tablak by left side
  std::vector<int32_t> kepv_hol;   // hash index of kepviseletek by left and right
  std::vector<karchely> elok;      // scratch space for a rebuild
  std::vector<int32_t> oszlopai;   // scratch space for a left side
  int id_bitek = 0;                // bits an id takes in an exact key
  int32_t sorok = 0;
  size_t szavak = 0;  // words of a bit a row
  uint64_t mag = 1;
  int kulcs_bitek = -1;  // a test setting: keys kept out of line, hashes cut
  std::vector<uint64_t> lefedett;
  size_t keret = 0;     // bytes the tables and the bits may take
  size_t hasznalt = 0;  // bytes they take
  // The table an application that looks at every row groups them in: the
  // rows are few (at most the tableau's), it stays in the nearest cache,
  // and it is emptied after each application, by the slots it filled.
  std::vector<karchely> karc;
  std::vector<uint32_t> karc_foglalt;
  int karc_bitek = 0;
  csoportszamlalo szamlalo;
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
  const C* const* bal = nullptr;  // the left-hand columns' cells, each once
  size_t szelesseg = 0;
  int bitek = 0;
  bool tarolt = false;  // keys are hashes: the ids are compared in full
  int kulcs_bitek = -1;
  uint64_t mag = 1;
  csoporttabla* sajat = nullptr;  // the table, if the kepviselet has one
  csoportszamlalo* szamlalo = nullptr;
  uint64_t elozo_kulcs = 0;      // the key last looked up, and its group's row:
  int32_t elozo_sor = -1;        // rows that moved together often share it
  uint64_t* lefedett = nullptr;  // the kepviselet's bits, if it has them
  csoportok* karc = nullptr;     // groups go to the scratch table, if set
};

// No tables yet, for a tableau of rows rows; tables and bits may take up to
// bytes. random is mag's source; key_bits, when 0 or more, keeps every key
// out of line and cuts its hash to so many bits (a test setting: every
// look-up then meets entries of other keys).
void csoportokat_kezd(csoportok& g, int32_t rows, uint64_t random, int key_bits,
                      size_t bytes);
// The kepviselet of a dependency with the left-hand columns left (as
// written, repeats and all) and right-hand column right, made now if there
// is none yet. Returns its index, or -1 when the budget has no room for it.
int32_t kepviseletet_ad(csoportok& g, oszlopsor left, int32_t right);
// Kepviselet which's bits, const or not, or null when it has none (or which
// is -1).
template <class G>
inline auto* lefedettje(G& g, int32_t which) {
  if (which < 0) return decltype(g.lefedett.data())(nullptr);
  const size_t from = g.kepviseletek[size_t(which)].lefedett;
  return from == kepviselet::nincs ? nullptr : g.lefedett.data() + from;
}
// The table of kepviselet which, or null when it has none or it was given up.
csoporttabla* tablaja(csoportok& g, int32_t which);
// Prepares k for an application of a dependency with the left-hand columns
// written, of kepviselet which (-1: none, and then no table and no bits;
// else its table, if it has one, until tablat_kesz);
// cells are the cells of every column, [column * rows + row], and left
// receives the cells of the key's columns: the kepviselet's, each once.
template <class C>
void keresot_kezd(csoportkereso<C>& k, csoportok& g, int32_t which, oszlopsor written,
                  const C* cells, std::vector<const C*>& left);
// Gives k kepviselet which's table, made now if it has none, with room for
// rows more entries, so that it does not grow while they are recorded (a
// rebuild drops the entries whose row has moved). False when it was given
// up, or is given up now for want of room in the budget: k has none then.
template <class C>
bool tablat_kesz(csoportkereso<C>& k, csoportok& g, int32_t which, size_t rows);
// What is wrong with table t, looked up through k, or "" when it holds its
// invariants: its entries counted, no more than half its slots taken; and,
// when naprakesz, an entry on the probe path of each of the rows rows that
// can have a group and are not covered: of the row itself or of an
// uncovered row of its group.
template <class C>
std::string csoporttabla_hibaja(const csoportkereso<C>& k, const csoporttabla& t,
                                int32_t rows, bool naprakesz);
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

// The key of row r; false when r is alone in its class in some left-hand
// column, and so agrees with no other row. The ids side by side, or a hash
// of them when they do not fit (cut to kulcs_bitek bits, if set).
template <class C>
inline bool kulcs(const csoportkereso<C>& k, int32_t r, uint64_t& key) {
  key = 0;
  const C* const* column = k.bal;
  const C* const* const end = column + k.szelesseg;
  if (!k.tarolt) {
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
  if (k.kulcs_bitek >= 0) key &= (uint64_t(1) << k.kulcs_bitek) - 1;
  return true;
}

// Whether another row of its group stands for row r.
template <class C>
inline bool lefedve(const csoportkereso<C>& k, int32_t r) {
  return k.lefedett && bit_eleme(k.lefedett, r);
}

// Whether rows r and q agree in every left-hand column.
template <class C>
inline bool egyutt(const csoportkereso<C>& k, int32_t r, int32_t q) {
  for (size_t i = 0; i < k.szelesseg; ++i) {
    if (k.bal[i][r].osztaly != k.bal[i][q].osztaly) return false;
  }
  return true;
}

// Whether the ids that entry at of t keeps are row r's now.
template <class C>
inline bool azonos(const csoportkereso<C>& k, const uint32_t* entry, int32_t r) {
  for (size_t i = 0; i < k.szelesseg; ++i) {
    if (entry[1 + i] != uint32_t(k.bal[i][r].osztaly)) return false;
  }
  return true;
}

// The first slot to try for key in a table of 2^bits slots.
inline size_t kezdohely(uint64_t key, uint64_t mag, int bits) {
  return size_t((key * mag) >> (64 - bits));
}

// How a table of cells C keeps a slot: one word for an exact key of a
// tableau of up to 256 rows, else two.
template <class C, bool tarolt>
constexpr bool egyszavas = std::is_same_v<C, apro_sejt> && !tarolt;
template <class C, bool tarolt>
constexpr size_t hely_szavai = egyszavas<C, tarolt> ? 1 : 2;

// What a slot keeps of key: the key itself when it is exact, else 32 bits
// of it.
template <class C, bool tarolt>
inline uint32_t lenyomat(uint64_t key) {
  return tarolt ? uint32_t(key ^ (key >> 32)) : uint32_t(key);
}

// A slot's parts; slot points to its first word. Its reference is the row,
// or in a tarolt table the entry's index in kulcsok.
template <class C, bool tarolt>
inline bool szabad_hely(const uint32_t* slot) {
  return slot[hely_szavai<C, tarolt> - 1] == szabad;
}
template <class C, bool tarolt>
inline uint32_t hely_lenyomata(const uint32_t* slot) {
  return egyszavas<C, tarolt> ? slot[0] >> 8 : slot[0];
}
template <class C, bool tarolt>
inline uint32_t hely_hivatkozasa(const uint32_t* slot) {
  return egyszavas<C, tarolt> ? slot[0] & 0xFF : slot[1];
}
template <class C, bool tarolt>
inline void helyre_ir(uint32_t* slot, uint32_t print, uint32_t ref) {
  assert((szabad_hely<C, tarolt>(slot) && ref != szabad));
  if (egyszavas<C, tarolt>) {
    assert(print < 0xFFFFFF && ref < 256);
    slot[0] = print << 8 | ref;
  } else {
    slot[0] = print;
    slot[1] = ref;
  }
  assert((!szabad_hely<C, tarolt>(slot) && hely_hivatkozasa<C, tarolt>(slot) == ref));
}

// The entry of t at slot, as a row: the row itself, or -1 when its key is
// another than r's (in a tarolt table, its ids differ from r's).
template <class C, bool tarolt>
inline int32_t hely_sora(const csoportkereso<C>& k, const csoporttabla& t,
                         const uint32_t* slot, int32_t r) {
  const uint32_t ref = hely_hivatkozasa<C, tarolt>(slot);
  if (!tarolt) return int32_t(ref);
  const uint32_t* const entry = t.kulcsok.data() + ref * (1 + k.szelesseg);
  return azonos(k, entry, r) ? int32_t(entry[0]) : -1;
}

// Walks the probe path of r's key in t. Returns the first entry that answers
// for r: another row, not covered, under r's key in full. Else -1, with at
// the free slot that ends the path, and self set when r's own entry under
// its key is on it.
template <class C, bool tarolt>
inline int32_t bejar(const csoportkereso<C>& k, const csoporttabla& t, uint64_t key,
                     int32_t r, size_t& at, bool& self) {
  constexpr size_t words = hely_szavai<C, tarolt>;
  const uint32_t print = lenyomat<C, tarolt>(key);
  const size_t mask = t.helyek.size() / words - 1;
  self = false;
  for (at = kezdohely(key, k.mag, t.hely_bitek);; at = (at + 1) & mask) {
    const uint32_t* const e = t.helyek.data() + at * words;
    if (szabad_hely<C, tarolt>(e)) return -1;
    if (hely_lenyomata<C, tarolt>(e) != print) continue;
    const int32_t row = hely_sora<C, tarolt>(k, t, e, r);
    if (row < 0) {
      ++k.szamlalo->idegen;
    } else if (row == r) {
      self = true;
      ++k.szamlalo->onmaga;
    } else if (lefedve(k, row)) {
      ++k.szamlalo->fedett;
    } else {
      return row;
    }
  }
}

// Records row r, whose key is key, at the free slot at of t (made room for
// by helyet_csinal).
template <class C, bool tarolt>
inline void felvesz(const csoportkereso<C>& k, csoporttabla& t, uint64_t key, int32_t r,
                    size_t at) {
  uint32_t ref = uint32_t(r);
  if (tarolt) {
    ref = uint32_t(t.kulcsok.size() / (1 + k.szelesseg));
    assert(t.kulcsok.size() + 1 + k.szelesseg <= t.kulcsok.capacity());
    t.kulcsok.push_back(uint32_t(r));
    for (size_t i = 0; i < k.szelesseg; ++i)
      t.kulcsok.push_back(uint32_t(k.bal[i][r].osztaly));
  }
  helyre_ir<C, tarolt>(t.helyek.data() + at * hely_szavai<C, tarolt>,
                       lenyomat<C, tarolt>(key), ref);
  ++t.foglalt;
}

// csoport in the scratch table. Its entries are the rows recorded by this
// application, each looked at once and never covered after it was recorded,
// so an entry is never r itself nor a covered row; a hashed key's match is
// confirmed by the rows' classes.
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
    assert(e.sor != r && !lefedve(k, e.sor));
    if (e.kulcs != key) continue;
    if (!k.tarolt || egyutt(k, e.sor, r)) return k.elozo_sor = e.sor;
    ++k.szamlalo->idegen;
  }
}

// The group of row r, whose key is key: another row of it, not covered, or
// -1 when the table has none, after making sure that it holds r.
//
// Only an entry of another row under r's key in full answers, and only
// while that row is not covered: an entry of a row that has moved since it
// was recorded has a dead id in its key and never answers; an entry of r
// itself answers for nothing. The entries of one key lie on its probe path
// in the order they were recorded (by row, after a rebuild), so which one
// answers depends on no hash.
template <class C, bool tarolt>
inline int32_t csoport(csoportkereso<C>& k, uint64_t key, int32_t r) {
  assert(!lefedve(k, r));
  if (k.karc) return karc_csoport(k, key, r);
  csoporttabla& t = *k.sajat;
  assert(t.tarolt == tarolt);
  assert((2 * (t.foglalt + 1) * hely_szavai<C, tarolt> <= t.helyek.size()));
  k.elozo_kulcs = key;
  size_t at;
  bool self;
  const int32_t row = bejar<C, tarolt>(k, t, key, r, at, self);
  if (row >= 0) return k.elozo_sor = row;
  if (!self) felvesz<C, tarolt>(k, t, key, r, at);
  k.elozo_sor = r;
  return -1;
}
