// One pass of the chase: the due dependencies in file order, each applied
// to the tableau as the earlier ones left it.
//
// Applying a dependency joins, in its right-hand column, the classes of all
// rows that agree on its left side. The result does not depend on the order
// of the joins, so a row need only be joined with one other row of its
// group: the id of its class when the left side is one column, else the row
// the group table holds, which stands for it from then on (see
// chase/groups.h). An application that looks at every row groups them in
// a scratch table, emptied after it; the dependency's own table is then
// out of date, and the next application that could look only at the moved
// rows looks at every row instead, to fill it again.
#include <algorithm>
#include <cassert>

#include "chase/state.h"
#include "input/bits.h"

namespace {

// What one application of a dependency works with; C is the cells' type.
template <class C>
struct alkalmazas {
  int32_t f;
  const C* jobb;            // the right-hand column's cells
  const C* egyetlen;        // the left-hand column's cells, when there is one
  csoportkereso<C> kereso;  // else the left-hand columns' groups
};

// Joins, in the right-hand column, the classes of rows x and y, which
// agree on the left side; most often they share one already.
template <class C>
inline void osszevon(allapot& s, const alkalmazas<C>& a, int32_t x, int32_t y) {
  if (a.jobb[x].osztaly != a.jobb[y].osztaly)
    egyesit<C>(s, s.fuggok[size_t(a.f)].jobb, x, y);
}

// How a row's group is found: by its class's id (a one-column left side),
// or by its key in the group table: ids side by side, read by a loop or,
// for two or three columns, without one; or a hash of ids kept in full.
enum modja { EGY, KETTO, HAROM, TOBB, TAROLT };

// The key of row r when the left side has n = 2 or 3 columns and exact
// keys; false when r is alone in a class.
template <int n, class C>
inline bool rovid_kulcs(const csoportkereso<C>& k, int32_t r, uint64_t& key) {
  const C a = k.bal[0][r], b = k.bal[1][r];
  key = uint64_t(a.osztaly) << k.bitek | uint64_t(b.osztaly);
  bool shared = a.kov != r && b.kov != r;
  if (n == 3) {
    const C c = k.bal[2][r];
    key = key << k.bitek | uint64_t(c.osztaly);
    shared = shared && c.kov != r;
  }
  return shared;
}

// Whether row r's group has another row, which goes to other. A row alone
// in its class in some left-hand column has no group. The last group found
// answers again only under the terms of csoport: another row, not covered,
// under r's key in full (a hash's match confirmed by the rows' classes).
template <modja m, class C>
inline bool csoportja(csoportkereso<C>& k, int32_t r, int32_t& other) {
  uint64_t key;
  if (m == TOBB || m == TAROLT    ? !kulcs(k, r, key)
      : !rovid_kulcs < m == KETTO ? 2
                                  : 3 > (k, r, key))
    return false;
  other = k.elozo_sor;
  // The last group's row is never covered: only the row looked up is, once
  // it has found another.
  assert(other < 0 || !lefedve(k, other));
  if (other < 0 || other == r || key != k.elozo_kulcs ||
      (m == TAROLT && !egyutt(k, other, r))) {
    other = csoport<C, m == TAROLT>(k, key, r);
  }
  assert(other != r);
  return other >= 0;
}

// Joins row r's right-hand class with that of a row that agrees with it on
// the left side, if there is one: the id of its class when the left side is
// one column, else the row its group was first seen with; that row stands
// for r from then on. Rows that moved together often share the last row's
// group, which then needs no look-up.
template <modja m, class C>
inline void megnez(allapot& s, alkalmazas<C>& a, int32_t r) {
  int32_t other;
  if (m == EGY) {
    other = a.egyetlen[r].osztaly;
    if (other == r) return;
  } else if (!csoportja<m>(a.kereso, r, other)) {
    return;
  }
  osszevon(s, a, other, r);
  if (a.kereso.lefedett) bit_be(a.kereso.lefedett, r);
}

// Word w of the bits of the rows that can have a group: those that share a
// class in every left-hand column and that no other row stands for (by the
// bits covered, when there are any).
inline uint64_t jeloltek(const allapot& s, const uint64_t* covered, const oszlopsor& left,
                         size_t w) {
  uint64_t bits = covered ? ~covered[w] : ~uint64_t(0);
  for (int32_t c : left) bits &= s.oszlop[c].kozos_sorok[w];
  return bits;
}

// Every row that can have a group: on a first application, and when
// looking at the moves would cost more.
template <modja m, class C>
void mindet(allapot& s, alkalmazas<C>& a, const oszlopsor& left) {
  for (size_t w = 0; w < s.szavak; ++w) {
    for (uint64_t bits = jeloltek(s, a.kereso.lefedett, left, w); bits != 0;
         bits &= bits - 1)
      megnez<m>(s, a, int32_t(w * 64) + __builtin_ctzll(bits));
  }
}

// The rows moved in the left-hand columns since the last application, each
// once.
template <modja m, class C>
void mozgottakat(allapot& s, alkalmazas<C>& a, const oszlopsor& left) {
  uint64_t* const seen = s.latva.data();
  for (size_t i = 0; i < left.size(); ++i) {
    if (!s.uj_atirasok[i]) continue;
    const oszlopallapot& o = s.oszlop[left[i]];
    const atiras* const end = o.naplo.data() + o.naplo.size();
    for (const atiras* entry = s.uj_atirasok[i]; entry != end; ++entry) {
      if (seen[entry->sor] == s.ido || lefedve(a.kereso, entry->sor)) continue;
      seen[entry->sor] = s.ido;
      megnez<m>(s, a, entry->sor);
    }
  }
}

// The kepviselet of dependency f, of several left-hand columns, made on its
// first need: -2 when the budget had no room for it.
int32_t kepviselete(allapot& s, fuggallapot& d, int32_t f) {
  if (d.csoportjai == -1) {
    const int32_t made =
        kepviseletet_ad(s.csoportok, bal(*s.m, s.m->fuggosegek[size_t(f)]), d.jobb);
    d.csoportjai = made >= 0 ? made : -2;
  }
  return d.csoportjai;
}

// Applies dependency f. Only the rows moved in a left-hand column since its
// last application can have come to agree with another row; all rows that
// can have a group are looked at on a first application, when a log has
// dropped moves that it would need, or when the moves outnumber them.
template <class C>
void alkalmaz(allapot& s, int32_t f) {
  const oszlopsor left = bal(*s.m, s.m->fuggosegek[size_t(f)]);
  fuggallapot& d = s.fuggok[size_t(f)];
  const uint64_t since = d.alkalmazva;
  d.alkalmazva = ++s.ido;
  s.most = f;
  int32_t first = left[0], single = left[0];
  bool whole = since == 0;
  for (int32_t c : left) {
    const oszlopallapot& o = s.oszlop[c];
    if (c != single) single = -1;
    if (o.kozos < s.oszlop[first].kozos) first = c;
    whole = whole || o.levagva > since;
  }
  // The rows that can have a group are at most those that share a class in
  // the column where fewest do.
  size_t candidates = size_t(s.oszlop[first].kozos);
  if (candidates == 0) return;  // no two rows agree on the left side
  // Where rows stand for others, the candidates are counted exactly when
  // that costs about as much as looking at a few rows: with none left,
  // nothing can change, and the group table is not even read.
  const int32_t rep = single >= 0 ? -1 : kepviselete(s, d, f);
  const uint64_t* const covered = lefedettje(s.csoportok, rep);
  if (covered && s.szavak <= 16) {
    size_t count = 0;
    for (size_t w = 0; w < s.szavak; ++w)
      count += size_t(__builtin_popcountll(jeloltek(s, covered, left, w)));
    if (count == 0) return;
    candidates = std::min(candidates, count);
  }
  // The logs are read only when the moves may be fewer than the candidates:
  // else every candidate is looked at anyway. Those of this pass count
  // without a read.
  size_t moved = 0;
  for (size_t i = 0; i < left.size() && !whole; ++i) {
    const oszlopallapot& o = s.oszlop[left[i]];
    moved += size_t(o.naplozva - o.menet_elott);
    whole = moved > candidates;
  }
  moved = 0;
  s.uj_atirasok.clear();
  for (size_t i = 0; i < left.size() && !whole; ++i) {
    oszlopallapot& o = s.oszlop[left[i]];
    if (o.olvasva == s.ido) {  // named twice
      s.uj_atirasok.push_back(nullptr);
      continue;
    }
    o.olvasva = s.ido;
    // A column where nothing moved since leaves its log unread.
    s.uj_atirasok.push_back(o.mozgott > since ? ujak(o, since)
                                              : o.naplo.data() + o.naplo.size());
    moved += size_t(o.naplo.data() + o.naplo.size() - s.uj_atirasok.back());
    whole = moved > candidates;
  }
  alkalmazas<C> a{f, oszlop_cellai<C>(s, d.jobb), nullptr, {}};
  std::vector<const C*>& left_cells = tarja<C>(s).bal;
  if (single >= 0) {
    a.egyetlen = oszlop_cellai<C>(s, single);
    left_cells.assign(1, a.egyetlen);
  } else {
    csoportok& g = s.csoportok;
    keresot_kezd(a.kereso, g, rep, left, tarja<C>(s).cellak.data(), left_cells);
    // The moves can be looked up only in a table with an entry for each
    // group (teljes); one without is filled by looking at every row. Else,
    // and when the table is given up for the budget, every row is grouped
    // afresh in the scratch table, whose rows stay nearer at hand.
    kepviselet* const x = rep >= 0 ? &g.kepviseletek[size_t(rep)] : nullptr;
    bool own = false;
    if (x && !whole) {
      own = tablat_kesz(a.kereso, g, rep, x->teljes ? moved : candidates);
      whole = own && !x->teljes;
    }
    if (own) {
      x->teljes = true;
      tablat_elore(*a.kereso.sajat);
    } else {
      whole = true;
      if (x) x->teljes = false;
      karcra(a.kereso, g, candidates);
    }
  }
  const size_t width = a.kereso.szelesseg;
  const modja m = single >= 0       ? EGY
                  : a.kereso.tarolt ? TAROLT
                  : width == 2      ? KETTO
                  : width == 3      ? HAROM
                                    : TOBB;
  const size_t column_bytes = size_t(s.sorok) * sizeof(C);
  if (whole && column_bytes <= 4096) {
    // Most candidates will be read: ask for small columns whole rather than
    // one miss at a time as the walk reaches each.
    for (const C* cells : left_cells) elore(cells, column_bytes);
    elore(a.jobb, column_bytes);
  }
  if (whole) {
    if (m == EGY) mindet<EGY>(s, a, left);
    if (m == KETTO) mindet<KETTO>(s, a, left);
    if (m == HAROM) mindet<HAROM>(s, a, left);
    if (m == TOBB) mindet<TOBB>(s, a, left);
    if (m == TAROLT) mindet<TAROLT>(s, a, left);
  } else {
    if (m == EGY) mozgottakat<EGY>(s, a, left);
    if (m == KETTO) mozgottakat<KETTO>(s, a, left);
    if (m == HAROM) mozgottakat<HAROM>(s, a, left);
    if (m == TOBB) mozgottakat<TOBB>(s, a, left);
    if (m == TAROLT) mozgottakat<TAROLT>(s, a, left);
  }
  if (a.kereso.karc) karcot_urit(s.csoportok);
}

// The first due dependency from f on, or -1.
int32_t kovetkezo(const allapot& s, int32_t f) {
  return kovetkezo_bit(s.esedekes, f);
}

// Writes the changed cells of tabla, and forgets the moves that every
// dependency has seen: those before the pass began, since each dependency
// that a move concerns runs after it, in its pass or the next.
template <class C>
void lezar(allapot& s, uint64_t start) {
  for (uint64_t renamed : s.atnevezett) {
    const int32_t c = int32_t(renamed >> 32), id = int32_t(uint32_t(renamed));
    bit_ki(s.atnevezve.data(), size_t(c) * size_t(s.sorok) + size_t(id));
    const C* const cells = oszlop_cellai<C>(s, c);
    // A class joined into another since has had its rows moved and written.
    if (cells[id].osztaly == id) frissit(s.oszlop[c], cells, id);
  }
  s.atnevezett.clear();
  for (int32_t c : s.valtozott_oszlopok) s.oszlop[c].valtozott = false;
  s.valtozott_oszlopok.clear();
  size_t kept = 0;
  for (int32_t c : s.naplos_oszlopok) {
    oszlopallapot& o = s.oszlop[c];
    elfelejt(o, start);
    o.menet_elott = o.naplozva;
    if (o.naplo.empty()) {
      o.naplozott = false;
    } else {
      s.naplos_oszlopok[kept++] = c;
    }
  }
  s.naplos_oszlopok.resize(kept);
}

template <class C>
void vegigmegy(allapot& s, std::vector<osszevonas>* osszevonasok) {
  const uint64_t start = s.ido;
  s.valtozott = false;
  s.osszevonasok = osszevonasok;
  for (int32_t f = kovetkezo(s, 0); f >= 0; f = kovetkezo(s, f + 1)) {
    bit_ki(s.esedekes, f);
    fuggallapot& d = s.fuggok[size_t(f)];
    if (d.jobb < 0) continue;
    if (s.oszlop[d.jobb].osztalyszam == 1) {
      d.jobb = -1;  // one symbol fills the column: nothing left to join
      continue;
    }
    alkalmaz<C>(s, f);
  }
  lezar<C>(s, start);
  s.osszevonasok = nullptr;
  ++s.menetek;
  if (!s.hasznalok_kesz && !vege(s)) hasznalokat_epit(s);
}

}  // namespace

void menet(allapot& s, std::vector<osszevonas>* osszevonasok) {
  if (s.sejtbajt == 1) {
    vegigmegy<apro_sejt>(s, osszevonasok);
  } else if (s.sejtbajt == 2) {
    vegigmegy<keskeny_sejt>(s, osszevonasok);
  } else {
    vegigmegy<szeles_sejt>(s, osszevonasok);
  }
}
