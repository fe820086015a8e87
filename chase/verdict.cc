// The order-free route to the verdict: the merges of the chase made from a
// work list, each cell stored only once a merge has touched it.
#include "chase/verdict.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

#include "chase/bits.h"
#include "chase/lists.h"
#include "chase/verdict_state.h"

namespace {

constexpr uint64_t szabad_kulcs = ~uint64_t(0);

uint64_t terkepkulcs(int32_t c, int32_t r) {
  return uint64_t(uint32_t(c)) << 32 | uint32_t(r);
}

// The slot of key in the map, or the free slot where it would go.
size_t terkepben(const iteles& d, uint64_t key) {
  const std::vector<terkephely>& slots = d.terkep.helyek;
  const size_t mask = slots.size() - 1;
  size_t at = terkephelye(d, key);
  while (slots[at].kulcs != szabad_kulcs && slots[at].kulcs != key) at = (at + 1) & mask;
  return at;
}

// Makes room in the map for one cell more: doubles it at half full.
void terkepet_bovit(iteles& d) {
  sejtterkep& t = d.terkep;
  if (2 * (t.foglalt + 1) <= t.helyek.size()) return;
  std::vector<terkephely> old;
  old.swap(t.helyek);
  t.bitek = std::max(t.bitek + 1, 4);
  t.helyek.assign(size_t(1) << t.bitek, terkephely{szabad_kulcs, -1});
  for (const terkephely& e : old) {
    if (e.kulcs != szabad_kulcs) t.helyek[terkepben(d, e.kulcs)] = e;
  }
}

void terkepre_ir(iteles& d, int32_t c, int32_t r, int32_t k) {
  const uint64_t key = terkepkulcs(c, r);
  if (!d.terkep.helyek.empty()) {
    terkephely& e = d.terkep.helyek[terkepben(d, key)];
    if (e.kulcs == key) {
      e.osztaly = k;
      return;
    }
  }
  terkepet_bovit(d);
  terkephely& e = d.terkep.helyek[terkepben(d, key)];
  assert(e.kulcs == szabad_kulcs);
  e = terkephely{key, k};
  ++d.terkep.foglalt;
}

// Removes the cell from the map, shifting back the cells after it on its
// probe path so that no path is broken.
void terkeprol_torol(iteles& d, int32_t c, int32_t r) {
  std::vector<terkephely>& slots = d.terkep.helyek;
  if (slots.empty()) return;
  const size_t mask = slots.size() - 1;
  size_t hole = terkepben(d, terkepkulcs(c, r));
  if (slots[hole].kulcs == szabad_kulcs) return;
  --d.terkep.foglalt;
  for (size_t at = (hole + 1) & mask; slots[at].kulcs != szabad_kulcs;
       at = (at + 1) & mask) {
    const size_t home = terkephelye(d, slots[at].kulcs);
    // The entry may fill the hole when its home is not between the hole and it.
    if (((at - home) & mask) >= ((at - hole) & mask)) {
      slots[hole] = slots[at];
      hole = at;
    }
  }
  slots[hole] = terkephely{szabad_kulcs, -1};
}

int32_t terkeprol(const iteles& d, int32_t c, int32_t r) {
  if (d.terkep.helyek.empty()) return -1;
  const terkephely& e = d.terkep.helyek[terkepben(d, terkepkulcs(c, r))];
  return e.kulcs == szabad_kulcs ? -1 : e.osztaly;
}

// Makes row r's cell of column c an a-cell, where the row keeps them.
void a_be(iteles& d, int32_t c, int32_t r) {
  std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
  if (!bits.empty()) {
    bit_be(bits.data(), size_t(c));
    return;
  }
  std::vector<int32_t>& list = d.sor_a[size_t(r)];
  list.insert(std::upper_bound(list.begin(), list.end(), c), c);
}

// Puts row r's cell of column c in class k (c: the a-class) where the
// column or the row keeps it; stored: whether the column keeps it now.
void beallit(iteles& d, int32_t c, int32_t r, int32_t k, bool stored) {
  oszlopresz& o = d.oszlopok[size_t(c)];
  if (k == c) {
    a_be(d, c, r);
    if (!stored) return;
    if (!o.tomor.empty()) {
      o.tomor[size_t(r)] = -1;
    } else {
      terkeprol_torol(d, c, r);
    }
  } else if (!o.tomor.empty()) {
    o.tomor[size_t(r)] = k;
  } else {
    terkepre_ir(d, c, r, k);
  }
}

// Moves row r's a-cells to bits, once they are a suruseg-th (64th) of its cells, so that
// they take less room so.
void bitekre(iteles& d, int32_t r) {
  std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
  if (!bits.empty() || d.suruseg == 0 ||
      int64_t(d.oszlopszam - d.hiany[size_t(r)]) * d.suruseg < d.oszlopszam)
    return;
  bits.assign(d.szavak, 0);
  std::vector<int32_t> list;
  list.swap(d.sor_a[size_t(r)]);
  for (int32_t c : list) bit_be(bits.data(), size_t(c));
}

// Moves column c's cells in classes from the map to tomor, once they fill
// a suruseg-th (64th) of its rows.
void tomorre(iteles& d, int32_t c) {
  oszlopresz& o = d.oszlopok[size_t(c)];
  if (!o.tomor.empty() || d.suruseg == 0 || int64_t(o.kozos) * d.suruseg < d.sorok)
    return;
  o.tomor.assign(size_t(d.sorok), -1);
  size_t kept = 0;
  for (int32_t k : o.osztalyai) {
    if (!d.osztalyok[size_t(k)].el) continue;
    o.osztalyai[kept++] = k;
    for (int32_t r : d.osztalyok[size_t(k)].tagok) {
      terkeprol_torol(d, c, r);
      o.tomor[size_t(r)] = k;
    }
  }
  o.osztalyai.resize(kept);
}

// Remakes l's table, twice as large as its live entries need: those whose
// row still has the key it was entered under. Each row that others may
// need keeps its entry so (see verdict_state.h).
void tablat_ujrair(iteles& d, baloldal& l) {
  std::vector<csoporthely> live;
  for (const csoporthely& e : l.helyek) {
    uint64_t print;
    if (e.sor >= 0 && lenyomata(d, l, e.sor, print) && print == e.lenyomat)
      live.push_back(e);
  }
  // A row entered twice (its prints alike) keeps its latest entry.
  std::sort(live.begin(), live.end(), [](const csoporthely& x, const csoporthely& y) {
    return x.sor != y.sor ? x.sor < y.sor : x.ido > y.ido;
  });
  live.erase(std::unique(live.begin(), live.end(),
                         [](const csoporthely& x, const csoporthely& y) {
                           return x.sor == y.sor;
                         }),
             live.end());
  size_t slots = 16;
  while (slots < 4 * (live.size() + 1)) slots *= 2;
  l.helyek.assign(slots, csoporthely{0, 0, -1});
  l.foglalt = live.size();
  for (const csoporthely& e : live) {
    size_t at = csoporthelye(d, l, e.lenyomat);
    while (l.helyek[at].sor >= 0) at = (at + 1) & (slots - 1);
    l.helyek[at] = e;
  }
}

// Looks row r up in left side l's table: with another row in the same
// classes there, their A-cells are to be merged; else r is entered. An
// entry made before the merge under way by a row that this merge moved
// answers for nothing: its row's group is the one it left, not yet merged
// with the rows it joined (those rows' entries answer; or, when none is
// there, the first moved row's new entry).
void csoportba(iteles& d, int32_t which, int32_t r) {
  baloldal& l = d.baloldalak[size_t(which)];
  uint64_t print;
  if (!lenyomata(d, l, r, print)) return;
  if (2 * (l.foglalt + 1) > l.helyek.size()) tablat_ujrair(d, l);
  const size_t mask = l.helyek.size() - 1;
  size_t at = csoporthelye(d, l, print);
  bool self = false;
  for (; l.helyek[at].sor >= 0; at = (at + 1) & mask) {
    const csoporthely& e = l.helyek[at];
    if (e.lenyomat != print) continue;
    const bool left_behind = d.mozgatva[size_t(e.sor)] == d.tetel && e.ido != d.tetel;
    if (left_behind) continue;
    if (e.sor == r) {
      self = true;
    } else if (egyutt(d, l, e.sor, r)) {
      for (int32_t a : l.jobbak) d.verem.push_back(egyesites{a, e.sor, r});
      return;
    }
  }
  if (self) return;
  l.helyek[at] = csoporthely{print, d.tetel, r};
  ++l.foglalt;
}

// A new b-class of column c, of row r alone.
int32_t uj_osztaly(iteles& d, int32_t c, int32_t r) {
  const int32_t k = int32_t(d.osztalyok.size());
  d.osztalyok.emplace_back();
  d.osztalyok.back().oszlop = c;
  d.osztalyok.back().tagok.push_back(r);
  d.oszlopok[size_t(c)].osztalyai.push_back(k);
  d.oszlopok[size_t(c)].kozos += 1;
  beallit(d, c, r, k, false);
  return k;
}

// A row of class k of column c: the last one that joined it, whose cells
// are likeliest to be near at hand.
int32_t kepviselo(const iteles& d, int32_t c, int32_t k) {
  return k == c ? d.oszlopok[size_t(c)].a_elso : d.osztalyok[size_t(k)].tagok.back();
}

// Moves row r of column c into class to; stored: whether the column keeps
// its cell (it is in a b-class).
void atrak(iteles& d, int32_t c, int32_t r, int32_t to, bool stored) {
  oszlopresz& o = d.oszlopok[size_t(c)];
  beallit(d, c, r, to, stored);
  d.mozgatva[size_t(r)] = d.tetel;
  if (to != c) {
    d.osztalyok[size_t(to)].tagok.push_back(r);
  } else {
    ++o.a_db;
    o.a_elso = r;
    if (--d.hiany[size_t(r)] == 0 && d.teljes < 0) d.teljes = r;
    bitekre(d, r);
  }
  d.mozgott.push_back(r);
}

// Merges the cells of rows x and y in column c, and puts on the work list
// what the merge sets going.
void egyesit(iteles& d, int32_t c, int32_t x, int32_t y) {
  if (x == y) return;
  int32_t kx = osztalya(d, c, x), ky = osztalya(d, c, y);
  if (kx >= 0 && kx == ky) return;
  d.mozgott.clear();
  ++d.tetel;
  if (kx < 0 && ky < 0) {
    kx = uj_osztaly(d, c, x);
    d.mozgott.push_back(x);
    d.mozgatva[size_t(x)] = d.tetel;
  }
  oszlopresz& o = d.oszlopok[size_t(c)];
  // to: the class that stays; from: the one whose rows move (-1: y alone).
  int32_t to = kx, from = ky, lone = y;
  if (kx < 0) {
    to = ky, from = -1, lone = x;
  } else if (ky >= 0 && (kx == c || ky == c)) {
    to = c, from = kx == c ? ky : kx;
  } else if (ky >= 0 && d.osztalyok[size_t(kx)].tagok.size() <
                            d.osztalyok[size_t(ky)].tagok.size()) {
    to = ky, from = kx;
  }
  const int32_t stays = kepviselo(d, c, to);
  int32_t moves = lone;
  if (from < 0) {
    o.kozos += to != c;
    atrak(d, c, lone, to, false);
  } else {
    osztalyrekord& gone = d.osztalyok[size_t(from)];
    assert(gone.el && from != c);
    std::vector<int32_t> rows;
    rows.swap(gone.tagok);
    gone.el = false;
    moves = rows.front();
    if (to == c) o.kozos -= int32_t(rows.size());
    for (int32_t r : rows) atrak(d, c, r, to, true);
  }
  tomorre(d, c);
  if (o.jobbak.size() == 1) {
    d.verem.push_back(egyesites{o.jobbak[0], stays, moves});  // nothing to gather
  } else if (!o.jobbak.empty()) {
    o.varo.emplace_back(stays, moves);
    if (!o.varakozik) {
      o.varakozik = true;
      const size_t level = size_t(63 - __builtin_clzll(o.jobbak.size()));
      if (d.varo_oszlopok.size() <= level) d.varo_oszlopok.resize(level + 1);
      d.varo_oszlopok[level].push_back(c);
    }
  }
  for (int32_t which : o.baloldalai) {
    for (int32_t r : d.mozgott) csoportba(d, which, r);
  }
}

// Marks the sinks in nyeloje: the columns on no left side of a dependency
// that can change something (its right side not on its left).
void nyeloket_jelol(iteles& d, const std::vector<int32_t>& columns,
                    const std::vector<uint32_t>& start,
                    const std::vector<int32_t>& order) {
  for (oszlopresz& o : d.oszlopok) o.nyeloje = -2;
  for (int32_t f : order) {
    for (uint32_t at = start[size_t(f)]; at < start[size_t(f) + 1]; ++at)
      d.oszlopok[size_t(columns[at])].nyeloje = -1;
  }
}

// Keeps the left side [first, last) of a dependency into sink c apart.
void nyelohoz(iteles& d, int32_t c, std::vector<int32_t>::const_iterator first,
              std::vector<int32_t>::const_iterator last) {
  if (d.oszlopok[size_t(c)].nyeloje == -2) {
    d.oszlopok[size_t(c)].nyeloje = int32_t(d.nyelok.size());
    d.nyelok.emplace_back();
    d.nyelok.back().oszlop = c;
  }
  assert(d.oszlopok[size_t(c)].nyeloje >= 0);
  nyelo& n = d.nyelok[size_t(d.oszlopok[size_t(c)].nyeloje)];
  if (first == last) {
    n.ures = true;
  } else if (last - first == 1) {
    n.egyesek.push_back(*first);
  } else {
    n.tobbesek.emplace_back(first, last);
  }
}

// The left sides of the dependencies, each once: one column (its users in
// oszlopresz::jobbak), none (ures_jobbak) or several (baloldalak); those
// into a sink apart (nyelok). A dependency whose right side is on its left
// can change nothing. The first merges come in file order (kezdo_lepesek):
// each dependency's, unless one before it with the same sides made them, or
// it leads into a sink. The sides are grouped by sorting the dependencies'
// numbers, each left side kept once in one array.
void baloldalakat_epit(iteles& d, const modell& m) {
  const size_t deps = m.fuggosegek.size();
  std::vector<int32_t> columns;  // each dependency's distinct left side, sorted
  std::vector<uint32_t> start(deps + 1, 0);
  std::vector<int32_t> order;  // the dependencies that can change something
  std::vector<int32_t> seen(size_t(d.oszlopszam), -1);
  for (size_t f = 0; f < deps; ++f) {
    const fugg& x = m.fuggosegek[f];
    const size_t from = columns.size();
    bool useless = false;
    for (int32_t c : bal(m, x)) {
      if (seen[size_t(c)] == int32_t(f)) continue;
      seen[size_t(c)] = int32_t(f);
      columns.push_back(c);
      useless = useless || c == x.jobb;
    }
    std::sort(columns.begin() + long(from), columns.end());
    start[f + 1] = uint32_t(columns.size());
    if (!useless) order.push_back(int32_t(f));
  }
  nyeloket_jelol(d, columns, start, order);
  const auto side = [&](int32_t f) {
    return std::make_pair(columns.begin() + start[size_t(f)],
                          columns.begin() + start[size_t(f) + 1]);
  };
  const auto same_left = [&](int32_t f, int32_t g) {
    const auto x = side(f), y = side(g);
    return std::equal(x.first, x.second, y.first, y.second);
  };
  std::sort(order.begin(), order.end(), [&](int32_t f, int32_t g) {
    const auto x = side(f), y = side(g);
    if (!std::equal(x.first, x.second, y.first, y.second))
      return std::lexicographical_compare(x.first, x.second, y.first, y.second);
    const int32_t a = m.fuggosegek[size_t(f)].jobb, b = m.fuggosegek[size_t(g)].jobb;
    return a != b ? a < b : f < g;
  });
  // For each dependency: whether it is the first with its sides, and its
  // left side of several columns (-1: none, or it leads into a sink).
  std::vector<char> first(deps, 0);
  std::vector<int32_t> group(deps, -1);
  bool made = false;  // whether the current left side has its baloldal
  for (size_t i = 0; i < order.size(); ++i) {
    const int32_t f = order[i];
    const int32_t a = m.fuggosegek[size_t(f)].jobb;
    const bool new_left = i == 0 || !same_left(order[i - 1], f);
    made = made && !new_left;
    first[size_t(f)] = new_left || m.fuggosegek[size_t(order[i - 1])].jobb != a;
    const auto x = side(f);
    const size_t n = size_t(x.second - x.first);
    if (!first[size_t(f)]) {
      group[size_t(f)] = group[size_t(order[i - 1])];
    } else if (d.oszlopok[size_t(a)].nyeloje != -1) {
      nyelohoz(d, a, x.first, x.second);
    } else if (n == 0) {
      d.ures_jobbak.push_back(a);
    } else if (n == 1) {
      d.oszlopok[size_t(*x.first)].jobbak.push_back(a);
    } else {
      if (!made) {
        made = true;
        d.baloldalak.emplace_back();
        d.baloldalak.back().oszlopok.assign(x.first, x.second);
        for (auto c = x.first; c != x.second; ++c)
          d.oszlopok[size_t(*c)].baloldalai.push_back(int32_t(d.baloldalak.size() - 1));
      }
      d.baloldalak.back().jobbak.push_back(a);
      group[size_t(f)] = int32_t(d.baloldalak.size() - 1);
    }
  }
  std::vector<char> looked(d.baloldalak.size(), 0);
  std::sort(order.begin(), order.end());
  for (int32_t f : order) {
    const auto x = side(f);
    const size_t n = size_t(x.second - x.first);
    const int32_t a = m.fuggosegek[size_t(f)].jobb;
    if (d.oszlopok[size_t(a)].nyeloje != -1) continue;
    if (n <= 1) {
      if (first[size_t(f)])
        d.kezdo_lepesek.push_back(egyesites{n == 0 ? -1 : *x.first, a, 0});
      continue;
    }
    const size_t i = size_t(group[size_t(f)]);
    if (!looked[i]) d.kezdo_lepesek.push_back(egyesites{-2 - int32_t(i), 0, 0});
    looked[i] = 1;
  }
}

// The initial tableau: each row's a-cells, as members of their column's
// a-class; the rows of each column's a-class into rows.
void kezdo_tabla(iteles& d, const modell& m, listak& rows) {
  const size_t columns = size_t(d.oszlopszam);
  listakat_kezd(rows, columns);
  std::vector<int32_t> seen(columns, -1);
  for (int32_t r = 0; r < d.sorok; ++r) {
    for (int32_t c : m.relaciok[size_t(r)]) {
      if (seen[size_t(c)] == r) continue;
      seen[size_t(c)] = r;
      szamol(rows, c);
    }
  }
  helyet_foglal(rows);
  std::fill(seen.begin(), seen.end(), -1);
  d.hiany.assign(size_t(d.sorok), d.oszlopszam);
  for (int32_t r = 0; r < d.sorok; ++r) {
    for (int32_t c : m.relaciok[size_t(r)]) {
      if (seen[size_t(c)] == r) continue;
      seen[size_t(c)] = r;
      elhelyez(rows, c, r);
      if (--d.hiany[size_t(r)] == 0 && d.teljes < 0) d.teljes = r;
    }
    bitekre(d, r);
  }
  for (size_t c = 0; c < columns; ++c) {
    oszlopresz& o = d.oszlopok[c];
    o.a_db = int32_t(rows.kezdet[c + 1] - rows.kezdet[c]);
    o.a_elso = o.a_db > 0 ? rows.tagok[rows.kezdet[c]] : -1;
    for (uint32_t at = rows.kezdet[c]; at < rows.kezdet[c + 1]; ++at)
      a_be(d, int32_t(c), rows.tagok[at]);
  }
}

// Makes the merges of the work list, or stops at a complete row.
void egyesitesek(iteles& d) {
  while (!d.verem.empty() && d.teljes < 0) {
    const egyesites e = d.verem.back();
    d.verem.pop_back();
    egyesit(d, e.oszlop, e.x, e.y);
  }
}

// The column whose merges have waited, of fewest right-hand columns, or -1.
int32_t varo_oszlop(iteles& d) {
  for (std::vector<int32_t>& level : d.varo_oszlopok) {
    if (level.empty()) continue;
    const int32_t c = level.back();
    level.pop_back();
    return c;
  }
  return -1;
}

// Empties the work list and the waiting merges, or stops at a complete
// row: the waiting merges of a column carried into one right-hand column
// after another, each as a run of merges in it.
void kiurit(iteles& d) {
  for (egyesitesek(d); d.teljes < 0; egyesitesek(d)) {
    const int32_t c = varo_oszlop(d);
    if (c < 0) return;
    oszlopresz& o = d.oszlopok[size_t(c)];
    std::vector<std::pair<int32_t, int32_t>> merged;
    merged.swap(o.varo);
    o.varakozik = false;
    for (size_t i = 0; i < o.jobbak.size() && d.teljes < 0; ++i) {
      const int32_t a = d.oszlopok[size_t(c)].jobbak[i];
      for (const auto& p : merged) d.verem.push_back(egyesites{a, p.first, p.second});
      egyesitesek(d);
    }
  }
}

}  // namespace

bool lenyomata(const iteles& d, const baloldal& l, int32_t r, uint64_t& print) {
  uint64_t h = 0;
  for (int32_t c : l.oszlopok) {
    const int32_t k = osztalya(d, c, r);
    if (k < 0) return false;
    h = kever(h ^ uint64_t(uint32_t(k)) ^ 0x9E3779B97F4A7C15ull);
  }
  if (d.kulcs_bitek >= 0) h &= (uint64_t(1) << d.kulcs_bitek) - 1;
  print = h;
  return true;
}

bool egyutt(const iteles& d, const baloldal& l, int32_t r, int32_t q) {
  for (int32_t c : l.oszlopok) {
    if (osztalya(d, c, r) != osztalya(d, c, q)) return false;
  }
  return true;
}

size_t csoporthelye(const iteles& d, const baloldal& l, uint64_t print) {
  const size_t bits = size_t(__builtin_ctzll(l.helyek.size()));
  return size_t((kever(print) * d.mag) >> (64 - bits));
}

int32_t osztalya(const iteles& d, int32_t c, int32_t r) {
  if (a_e(d, c, r)) return c;
  const oszlopresz& o = d.oszlopok[size_t(c)];
  if (!o.tomor.empty()) return o.tomor[size_t(r)];
  return terkeprol(d, c, r);
}

void kezd(iteles& d, const modell& m, const beallitas& b) {
  d = iteles{};
  d.sorok = int32_t(m.relaciok.size());
  d.oszlopszam = int32_t(m.oszlopok.size());
  d.kulcs_bitek = b.kulcs_bitek;
  d.suruseg = b.suruseg;
  d.mag = b.mag;
  if (d.mag == 0) {
    std::random_device device;
    d.mag = uint64_t(device()) << 32 | device();
  }
  d.mag |= 1;
  d.oszlopok.resize(size_t(d.oszlopszam));
  d.szavak = (size_t(d.oszlopszam) + 63) / 64;
  d.sor_bitek.resize(size_t(d.sorok));
  d.sor_a.resize(size_t(d.sorok));
  d.mozgatva.assign(size_t(d.sorok), 0);
  d.osztalyok.resize(size_t(d.oszlopszam));
  for (int32_t c = 0; c < d.oszlopszam; ++c) d.osztalyok[size_t(c)].oszlop = c;
  baloldalakat_epit(d, m);
  kezdo_tabla(d, m, d.kezdo);
}

// The merges of the initial tableau, a step of kezdo_lepesek at a time,
// each step's work list emptied before the next, so that the list stays
// short (the merges of a column that fans out to two right-hand columns or
// more wait to the end, gathered): for a dependency of one column, every row of the
// column's a-class with the first one; of none, every row with row 0; of several, every
// row whose a-cells cover them looked up in its table.
void futtat(iteles& d) {
  const listak& rows = d.kezdo;
  const auto count = [&](int32_t c) {
    return rows.kezdet[size_t(c) + 1] - rows.kezdet[size_t(c)];
  };
  for (const egyesites& step : d.kezdo_lepesek) {
    if (d.teljes >= 0) break;
    if (step.oszlop == -1) {
      for (int32_t r = 1; r < d.sorok; ++r) d.verem.push_back(egyesites{step.x, 0, r});
    } else if (step.oszlop >= 0) {
      const int32_t* first = rows.tagok.data() + rows.kezdet[size_t(step.oszlop)];
      const int32_t* last = first + count(step.oszlop);
      for (const int32_t* r = first + (first != last); r < last; ++r)
        d.verem.push_back(egyesites{step.x, *first, *r});
    } else {
      const int32_t i = -2 - step.oszlop;
      const std::vector<int32_t>& left = d.baloldalak[size_t(i)].oszlopok;
      int32_t fewest = left[0];
      for (int32_t c : left) {
        if (count(c) < count(fewest)) fewest = c;
      }
      for (uint32_t at = rows.kezdet[size_t(fewest)];
           at < rows.kezdet[size_t(fewest) + 1] && d.teljes < 0; ++at) {
        ++d.tetel;  // a look-up of its own, no row moved
        csoportba(d, i, rows.tagok[at]);
        egyesitesek(d);
      }
    }
    egyesitesek(d);
  }
  kiurit(d);
  // No merge is left to make: the rows' marks are let go.
  d.mozgatva = std::vector<uint64_t>{};
  if (d.teljes < 0) nyelokrol(d);
  d.kezdo = listak{};
  d.kezdo_lepesek = {};
}

bool eldontheto(const modell& m) {
  size_t names = m.balok.size() + m.fuggosegek.size();
  for (const std::vector<int32_t>& row : m.relaciok) names += row.size();
  const double cells = double(m.relaciok.size()) * double(m.oszlopok.size());
  return cells > 16.0 * double(names);
}

int eldont(const modell& m, bool& lossless, std::string& hiba, const beallitas& b) {
  lossless = false;
  // What the start takes: the dependencies' left sides and a few words for
  // each row, column and a-cell of the input.
  size_t cells = 0;
  for (const std::vector<int32_t>& row : m.relaciok) cells += row.size();
  const size_t start = m.balok.size() * 8 + m.fuggosegek.size() * 48 +
                       m.relaciok.size() * 16 + m.oszlopok.size() * 256 + cells * 40;
  if (!elfer(start)) return nem_fer_el(m, hiba);
  try {
    iteles d;
    kezd(d, m, b);
    futtat(d);
#ifdef LOSSLESS_VERIFY
    const std::string wrong = iteles_hibaja(d, m);
    if (!wrong.empty()) {
      std::fprintf(stderr, "the verdict's state: %s\n", wrong.c_str());
      std::abort();
    }
#endif
    lossless = d.oszlopszam > 0 && d.teljes >= 0;
  } catch (const std::bad_alloc&) {
    return nem_fer_el(m, hiba);
  }
  return 0;
}
