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
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chase/bits.h"
#include "chase/state.h"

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
inline uint64_t jeloltek(const allapot& s, const uint64_t* covered, oszlopsor columns,
                         size_t w) {
  uint64_t bits = covered ? ~covered[w] : ~uint64_t(0);
  for (int32_t c : columns) bits &= s.oszlop[size_t(c)].kozos_sorok[w];
  return bits;
}

// Every row that can have a group: on a first application, and when
// looking at the moves would cost more.
template <modja m, class C>
void mindet(allapot& s, alkalmazas<C>& a, const terv& t) {
  for (size_t w = 0; w < s.szavak; ++w) {
    for (uint64_t bits = jeloltek(s, a.kereso.lefedett, t.bal, w); bits != 0;
         bits &= bits - 1)
      megnez<m>(s, a, int32_t(w * 64) + __builtin_ctzll(bits));
  }
}

// The rows moved in the left-hand columns since the last application, each
// once.
template <modja m, class C>
void mozgottakat(allapot& s, alkalmazas<C>& a, const terv& t) {
  uint64_t* const seen = s.latva.data();
  for (size_t i = 0; i < t.oszlopai.size(); ++i) {
    const atiras* const end = naplo_vege(s.oszlop[size_t(t.oszlopai[i])].mozgasok);
    for (const atiras* entry = t.ujak[i]; entry != end; ++entry) {
      if (seen[entry->sor] == s.ido || lefedve(a.kereso, entry->sor)) continue;
      seen[entry->sor] = s.ido;
      megnez<m>(s, a, entry->sor);
    }
  }
}

// The columns of dependency f's left side, each once, in the order written,
// into t.oszlopai; t.bejart marks those met, by the application's number.
void oszlopait_sorol(const allapot& s, oszlopsor left, terv& t) {
  t.oszlopai.clear();
  if (t.bejart.size() < s.oszlop.size()) t.bejart.assign(s.oszlop.size(), 0);
  for (int32_t c : left) {
    if (t.bejart[size_t(c)] == s.ido) continue;
    t.bejart[size_t(c)] = s.ido;
    t.oszlopai.push_back(c);
  }
}

// Plans the application of dependency f, which last ran as application
// since, writing nothing but t. It looks at nothing when no two rows can
// agree on the left side; at every row that can have a group on a first
// application, when a log has dropped moves it would need, or when the
// moves outnumber those rows; else at the moved rows alone. A dependency of
// several left-hand columns needs its kepviselet first (t.kepviselet_kell).
void tervez(const allapot& s, int32_t f, uint64_t since, terv& t) {
  const fuggallapot& d = s.fuggok[size_t(f)];
  const int32_t* times;  // how often each column is written, null: once
  const oszlopsor left = oszlopai(s, f, &times);
  t.f = f;
  t.bal = left;
  t.mit = tennivalo::semmi;
  t.kepviselet_kell = false;
  int32_t first = left[0], single = left[0];
  bool whole = since == 0;
  for (int32_t c : left) {
    const oszlopallapot& o = s.oszlop[size_t(c)];
    if (c != single) single = -1;
    if (o.kozos < s.oszlop[size_t(first)].kozos) first = c;
    whole = whole || o.mozgasok.levagva > since;
  }
  // The rows that can have a group are at most those that share a class in
  // the column where fewest do.
  t.jeloltek = size_t(s.oszlop[size_t(first)].kozos);
  if (t.jeloltek == 0) return;  // no two rows agree on the left side
  t.egyetlen = single;
  t.kepv = single >= 0 ? -1 : d.csoportjai;
  if (t.kepv == -1 && single < 0) {
    t.kepviselet_kell = true;
    return;
  }
  // Where rows stand for others, the candidates are counted exactly when
  // that costs about as much as looking at a few rows: with none left,
  // nothing can change, and the group table is not even read.
  const uint64_t* const covered = lefedettje(s.csoportok, t.kepv);
  if (covered && s.szavak <= 16) {
    size_t count = 0;
    for (size_t w = 0; w < s.szavak; ++w)
      count += size_t(__builtin_popcountll(jeloltek(s, covered, left, w)));
    if (count == 0) return;
    t.jeloltek = std::min(t.jeloltek, count);
  }
  // The logs are read only when the moves may be fewer than the candidates:
  // else every candidate is looked at anyway. Those of this pass count
  // without a read, once for each time the left side names the column.
  size_t moved = 0;
  for (size_t i = 0; i < left.size() && !whole; ++i) {
    const naplo& n = s.oszlop[size_t(left[i])].mozgasok;
    moved += size_t(n.naplozva - n.menet_elott) * size_t(times ? times[i] : 1);
    whole = moved > t.jeloltek;
  }
  moved = 0;
  t.ujak.clear();
  t.oszlopai.clear();
  if (!whole) oszlopait_sorol(s, left, t);
  for (size_t i = 0; i < t.oszlopai.size() && !whole; ++i) {
    const naplo& n = s.oszlop[size_t(t.oszlopai[i])].mozgasok;
    // A column where nothing moved since leaves its log unread.
    t.ujak.push_back(n.mozgott > since ? ujak(n, since) : naplo_vege(n));
    moved += size_t(naplo_vege(n) - t.ujak.back());
    whole = moved > t.jeloltek;
  }
  t.mozgasok = moved;
  t.mit = whole ? tennivalo::mind : tennivalo::mozgottak;
  // The moves can be looked up only in a table that is up to date; one that
  // is not is filled by looking at every row. Else every row is grouped
  // afresh in the scratch table, whose rows stay nearer at hand.
  if (single >= 0) {
    t.hol = kereses::osztalyban;
  } else if (t.kepv >= 0 && !whole) {
    t.hol = kereses::sajat_tablaban;
    if (!s.csoportok.kepviseletek[size_t(t.kepv)].naprakesz) t.mit = tennivalo::mind;
  } else {
    t.hol = kereses::karcban;
    t.mit = tennivalo::mind;
  }
}

// The look-up mode of an application that finds groups with k.
template <class C>
modja modjat(const terv& t, const csoportkereso<C>& k) {
  if (t.hol == kereses::osztalyban) return EGY;
  if (k.tarolt) return TAROLT;
  return k.szelesseg == 2 ? KETTO : k.szelesseg == 3 ? HAROM : TOBB;
}

// Carries out a plan in look-up mode m.
template <modja m, class C>
void futtat(allapot& s, alkalmazas<C>& a, const terv& t) {
  if (t.mit == tennivalo::mind) {
    mindet<m>(s, a, t);
  } else {
    mozgottakat<m>(s, a, t);
  }
}

// Carries out plan t: makes room in the dependency's table (or, when the
// budget has none, groups every row in the scratch table instead), then
// looks its rows up.
template <class C>
void vegrehajt(allapot& s, terv& t) {
  alkalmazas<C> a{t.f, oszlop_cellai<C>(s, s.fuggok[size_t(t.f)].jobb), nullptr, {}};
  std::vector<const C*>& key_cells = tarja<C>(s).bal;
  csoportok& g = s.csoportok;
  if (t.hol == kereses::osztalyban) {
    a.egyetlen = oszlop_cellai<C>(s, t.egyetlen);
    key_cells.assign(1, a.egyetlen);
  } else {
    const oszlopsor left = oszlopai(s, t.f);
    keresot_kezd(a.kereso, g, t.kepv, left, tarja<C>(s).cellak.data(), key_cells);
    kepviselet* const x = t.kepv >= 0 ? &g.kepviseletek[size_t(t.kepv)] : nullptr;
    if (t.hol == kereses::sajat_tablaban &&
        !tablat_kesz(a.kereso, g, t.kepv,
                     t.mit == tennivalo::mind ? t.jeloltek : t.mozgasok)) {
      t.hol = kereses::karcban;  // the table was given up
      t.mit = tennivalo::mind;
    }
    if (t.hol == kereses::sajat_tablaban) {
      x->naprakesz = true;
      tablat_elore(*a.kereso.sajat);
    } else {
      if (x) x->naprakesz = false;
      karcra(a.kereso, g, t.jeloltek);
    }
  }
  const size_t column_bytes = size_t(s.sorok) * sizeof(C);
  if (t.mit == tennivalo::mind && column_bytes <= 4096) {
    // Most candidates will be read: ask for small columns whole rather than
    // one miss at a time as the walk reaches each.
    for (const C* cells : key_cells) elore(cells, column_bytes);
    elore(a.jobb, column_bytes);
  }
  switch (modjat(t, a.kereso)) {
    case EGY:
      futtat<EGY>(s, a, t);
      break;
    case KETTO:
      futtat<KETTO>(s, a, t);
      break;
    case HAROM:
      futtat<HAROM>(s, a, t);
      break;
    case TOBB:
      futtat<TOBB>(s, a, t);
      break;
    case TAROLT:
      futtat<TAROLT>(s, a, t);
      break;
  }
  if (a.kereso.karc) karcot_urit(g);
}

// The kepviselet of dependency f, of several left-hand columns, made on its
// first need: -2 when the budget had no room for it.
void kepviseletet_keszit(allapot& s, int32_t f) {
  fuggallapot& d = s.fuggok[size_t(f)];
  const int32_t made = kepviseletet_ad(s.csoportok, oszlopai(s, f), d.jobb);
  d.csoportjai = made >= 0 ? made : -2;
}

// Applies dependency f: numbers the application, plans it, and carries the
// plan out.
template <class C>
void alkalmaz(allapot& s, int32_t f) {
  fuggallapot& d = s.fuggok[size_t(f)];
  const uint64_t since = d.alkalmazva;
  d.alkalmazva = ++s.ido;
  s.most.fugg = f;
  if (s.m->fuggosegek[size_t(f)].bal.hossz == 0) {
    // An empty left side: every row agrees on it, so the right-hand column
    // becomes one class, joined as the pairs (0, k) would join it. No row
    // can move on no columns, so it never falls due again.
    const C* const right = oszlop_cellai<C>(s, d.jobb);
    for (int32_t r = 1; r < s.sorok; ++r)
      if (right[0].osztaly != right[r].osztaly) egyesit<C>(s, d.jobb, 0, r);
    return;
  }
  terv& t = s.most.tervezet;
  tervez(s, f, since, t);
  if (t.kepviselet_kell) {
    kepviseletet_keszit(s, f);
    tervez(s, f, since, t);
  }
  if (t.mit != tennivalo::semmi) vegrehajt<C>(s, t);
}

// The first due dependency from f on, or -1.
int32_t kovetkezo_esedekes(const allapot& s, int32_t f) {
  return kovetkezo_bit(s.esedekes, f);
}

// Ends a pass: writes the changed cells of the tableau, and forgets the
// moves that every dependency has seen: those before the pass began, since
// each dependency that a move concerns runs after it, in its pass or the
// next.
template <class C>
void menetet_zar(allapot& s, uint64_t start) {
  menetnyi& p = s.menet;
  for (uint64_t renamed : p.atnevezett) {
    const int32_t c = int32_t(renamed >> 32), id = int32_t(uint32_t(renamed));
    bit_ki(p.atnevezve.data(), size_t(c) * size_t(s.sorok) + size_t(id));
    const C* const cells = oszlop_cellai<C>(s, c);
    // A class joined into another since has had its rows moved and written.
    if (cells[id].osztaly == id) frissit(s.oszlop[size_t(c)], cells, id);
  }
  p.atnevezett.clear();
  for (int32_t c : p.valtozott_oszlopok) s.oszlop[size_t(c)].valtozott = false;
  p.valtozott_oszlopok.clear();
  p.osszevonasok = nullptr;
  size_t kept = 0;
  for (int32_t c : s.naplos_oszlopok) {
    oszlopallapot& o = s.oszlop[size_t(c)];
    elfelejt(o.mozgasok, start);
    o.mozgasok.menet_elott = o.mozgasok.naplozva;
    if (o.mozgasok.bejegyzesek.empty()) {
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
  s.menet.valtozott = false;
  s.menet.osszevonasok = osszevonasok;
  for (int32_t f = kovetkezo_esedekes(s, 0); f >= 0; f = kovetkezo_esedekes(s, f + 1)) {
    bit_ki(s.esedekes, f);
    fuggallapot& d = s.fuggok[size_t(f)];
    if (d.jobb < 0) continue;
    if (s.oszlop[size_t(d.jobb)].osztalyszam == 1) {
      d.jobb = -1;  // one symbol fills the column: nothing left to join
      continue;
    }
    alkalmaz<C>(s, f);
  }
  menetet_zar<C>(s, start);
  ++s.menetek;
  if (!s.hasznalok_kesz && !vege(s)) hasznalokat_epit(s);
}

}  // namespace

void menet(allapot& s, std::vector<osszevonas>* osszevonasok) {
  sejtenkent(s.sejtbajt, [&](auto cell) { vegigmegy<decltype(cell)>(s, osszevonasok); });
#ifdef LOSSLESS_VERIFY
  const std::string wrong = ellenoriz(s);
  if (!wrong.empty()) {
    std::fprintf(stderr, "the chase's state after pass %d: %s\n", s.menetek,
                 wrong.c_str());
    std::abort();
  }
#endif
}
