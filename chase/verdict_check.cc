// The order-free route's state check: each invariant of verdict_state.h,
// for the tests and LOSSLESS_VERIFY builds. It reads what is stored (the
// map, the classes, each row's list or bits, the tables) and the input, and
// takes time in proportion to them, never to rows x columns: it runs on
// tableaux that only the route can hold.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chase/bits.h"
#include "chase/lists.h"
#include "chase/verdict_state.h"

namespace {

std::string hol(const char* what, int64_t where) {
  return std::string(what) + " " + std::to_string(where);
}

// Row r's a-columns, in order: its list, or its bits.
void a_oszlopai(const iteles& d, int32_t r, std::vector<int32_t>& out) {
  const std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
  if (bits.empty()) {
    out = d.sor_a[size_t(r)];
    return;
  }
  out.clear();
  for (int32_t c = kovetkezo_bit(bits.data(), bits.size(), 0); c >= 0;
       c = kovetkezo_bit(bits.data(), bits.size(), c + 1))
    out.push_back(c);
}

// What the check counts once, for the checks after it: each row's a-cells
// and its a-cells in sinks with dependencies, each column's a-cells and
// stored shared cells, each column's members of live b-classes.
struct szamlalas {
  std::vector<int32_t> sor_a, sor_nyelo_a, sor_nyelok_a;
  std::vector<int64_t> oszlop_a, tarolt, tagok;
};

// What is wrong with the map of cells, or "": its count, and each cell
// found from its first slot, on a path without a free slot, in a column.
std::string terkep_hibaja(const iteles& d, szamlalas& n) {
  const std::vector<terkephely>& slots = d.terkep.helyek;
  size_t taken = 0;
  for (size_t at = 0; at < slots.size(); ++at) {
    if (slots[at].kulcs == ~uint64_t(0)) continue;
    ++taken;
    const size_t mask = slots.size() - 1;
    size_t from = terkephelye(d, slots[at].kulcs);
    while (from != at && slots[from].kulcs != ~uint64_t(0)) from = (from + 1) & mask;
    if (from != at)
      return hol("a cell of the map off its probe path at slot", int64_t(at));
    const int64_t c = int64_t(slots[at].kulcs >> 32);
    if (c >= d.oszlopszam || int64_t(uint32_t(slots[at].kulcs)) >= d.sorok)
      return hol("a cell of the map outside the tableau at slot", int64_t(at));
    if (!d.oszlopok[size_t(c)].tomor.empty())
      return hol("column", c) + ": a cell in the map of a column with tomor";
    ++n.tarolt[size_t(c)];
  }
  if (taken != d.terkep.foglalt) return "the map's cells miscounted";
  if (2 * taken > slots.size()) return "the map fuller than half";
  return "";
}

// What is wrong with where the rows keep their a-cells, or "": in a sorted
// list of columns until bits take less room, then in bits alone. Counts
// each row's a-cells and each column's.
std::string sorok_hibaja(const iteles& d, szamlalas& n) {
  std::vector<int32_t> columns;
  for (int32_t r = 0; r < d.sorok; ++r) {
    const std::vector<int32_t>& list = d.sor_a[size_t(r)];
    const std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
    if (!bits.empty() && (!list.empty() || bits.size() != d.szavak))
      return hol("a row with a list and bits, or bits of another size: row", r);
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] < 0 || list[i] >= d.oszlopszam || (i > 0 && list[i - 1] >= list[i]))
        return hol("a row's list of a-columns out of order: row", r);
    }
    if (!bits.empty() && d.oszlopszam % 64 != 0 &&
        bits.back() >> (d.oszlopszam % 64) != 0)
      return hol("a bit past the last column: row", r);
    a_oszlopai(d, r, columns);
    const int64_t a_cells = int64_t(columns.size());
    if (bits.empty() && d.suruseg > 0 && a_cells * d.suruseg >= d.oszlopszam)
      return hol("a row that should keep its a-cells as bits: row", r);
    n.sor_a[size_t(r)] = int32_t(a_cells);
    for (int32_t c : columns) {
      ++n.oszlop_a[size_t(c)];
      n.sor_nyelo_a[size_t(r)] += d.oszlopok[size_t(c)].nyeloje >= 0;
      n.sor_nyelok_a[size_t(r)] += d.oszlopok[size_t(c)].nyeloje != -1;
    }
  }
  return "";
}

// What is wrong with the classes, or "": each live b-class of two rows or
// more, listed in its column, its rows in the tableau, each once and
// stored as its; an a-class lists no rows. Counts each column's members.
std::string osztalyok_hibaja(const iteles& d, szamlalas& n) {
  const size_t classes = d.osztalyok.size();
  std::vector<int32_t> listed_in(classes, -1);
  for (int32_t c = 0; c < d.oszlopszam; ++c) {
    if (!d.osztalyok[size_t(c)].tagok.empty())
      return hol("column", c) + ": an a-class with members listed";
    for (int32_t k : d.oszlopok[size_t(c)].osztalyai) {
      if (k < d.oszlopszam || size_t(k) >= classes)
        return hol("column", c) + ": a class listed that is no b-class";
      listed_in[size_t(k)] = c;
    }
  }
  std::vector<int32_t> last(size_t(d.sorok), -1);  // the last class that listed a row
  for (size_t k = size_t(d.oszlopszam); k < classes; ++k) {
    const osztalyrekord& x = d.osztalyok[k];
    if (!x.el) continue;
    const int32_t c = x.oszlop;
    if (c < 0 || c >= d.oszlopszam) return hol("a b-class of no column", int64_t(k));
    const std::string where = hol("column", c) + ": ";
    if (x.tagok.size() < 2)
      return where + hol("a b-class of fewer than two rows", int64_t(k));
    if (listed_in[k] != c)
      return where + hol("a b-class not listed in its column", int64_t(k));
    for (int32_t r : x.tagok) {
      if (r < 0 || r >= d.sorok || last[size_t(r)] == int32_t(k))
        return where + hol("a row twice in the classes, or outside the tableau:", r);
      last[size_t(r)] = int32_t(k);
      if (osztalya(d, c, r) != int32_t(k))
        return where + hol("a member stored elsewhere: row", r);
    }
    n.tagok[size_t(c)] += int64_t(x.tagok.size());
  }
  return "";
}

// What is wrong with column c's counts, or "": the cells stored are
// exactly the members of its b-classes, the a-class's count and row, the
// count of shared cells.
std::string oszlop_hibaja(const iteles& d, int32_t c, const szamlalas& n) {
  const oszlopresz& o = d.oszlopok[size_t(c)];
  int64_t stored = n.tarolt[size_t(c)];
  if (!o.tomor.empty()) {
    if (o.tomor.size() != size_t(d.sorok)) return "a tomor of another size";
    stored +=
        std::count_if(o.tomor.begin(), o.tomor.end(), [](int32_t k) { return k >= 0; });
  }
  if (stored != n.tagok[size_t(c)]) return "cells stored that no b-class holds";
  if (n.oszlop_a[size_t(c)] != o.a_db) return "the a-class's rows miscounted";
  if (o.a_db > 0 && (o.a_elso < 0 || o.a_elso >= d.sorok || !a_e(d, c, o.a_elso)))
    return "the a-class's row is not in it";
  if (n.tagok[size_t(c)] != o.kozos) return "the shared cells miscounted";
  if (d.oszlopok[size_t(c)].nyeloje != -1 && o.kozos != 0) return "a merge in a sink";
  return "";
}

// Whether row r's cells that are not a all lie in sinks decided a.
bool teljes_e(const iteles& d, int32_t r) {
  for (int32_t c = 0; c < d.oszlopszam; ++c) {
    if (a_e(d, c, r)) continue;
    const int32_t s = d.oszlopok[size_t(c)].nyeloje;
    if (s < 0 || d.nyelok[size_t(s)].dontes != 1) return false;
  }
  return true;
}

// What is wrong with the counts of cells that are not a and the complete
// row, or "": a row whose cells not a all lie in sinks with dependencies,
// once every one of those is decided a, is complete too.
std::string hiany_hibaja(const iteles& d, const szamlalas& n) {
  const bool all_a = std::all_of(d.nyelok.begin(), d.nyelok.end(),
                                 [](const nyelo& s) { return s.dontes == 1; });
  const int32_t reached = int32_t(d.nyelok.size());
  for (int32_t r = 0; r < d.sorok; ++r) {
    const int32_t missing = d.oszlopszam - n.sor_a[size_t(r)];
    if (missing != d.hiany[size_t(r)]) return hol("cells not a miscounted in row", r);
    const bool complete =
        missing == 0 || (all_a && missing == reached - n.sor_nyelo_a[size_t(r)]);
    if (complete && d.teljes < 0) return hol("a complete row not noted:", r);
  }
  if (d.teljes >= d.sorok || (d.teljes >= 0 && !teljes_e(d, d.teljes)))
    return "a complete row that is not";
  return "";
}

// Whether the dependency left->a, a no sink, is where the work list finds
// it: with its left side's column, among the empty left sides' or with its
// left side of several columns.
bool megvan(const iteles& d, const std::vector<int32_t>& left, int32_t a,
            const std::map<std::vector<int32_t>, size_t>& sides) {
  const std::vector<int32_t>* rights = &d.ures_jobbak;
  if (left.size() == 1) rights = &d.oszlopok[size_t(left[0])].jobbak;
  if (left.size() > 1) {
    const auto side = sides.find(left);
    if (side == sides.end()) return false;
    rights = &d.baloldalak[side->second].jobbak;
  }
  return std::find(rights->begin(), rights->end(), a) != rights->end();
}

// What is wrong with where the dependencies are kept, or "": a column is a
// sink exactly when it is on no left side of a dependency that can change
// something; each such dependency into a sink is kept with it, its left
// side once, and each other one where the work list finds it; a sink's
// decision is -1, 0 or 1.
std::string fuggosegek_hibaja(const iteles& d, const modell& m) {
  std::map<std::vector<int32_t>, size_t> sides;
  for (size_t i = 0; i < d.baloldalak.size(); ++i)
    sides.emplace(d.baloldalak[i].oszlopok, i);
  std::vector<char> on_left(size_t(d.oszlopszam), 0);
  std::set<std::pair<int32_t, std::vector<int32_t>>> into;  // (sink, left side)
  for (size_t f = 0; f < m.fuggosegek.size(); ++f) {
    const std::vector<int32_t> left = oszlophalmaz(bal(m, m.fuggosegek[f]));
    const int32_t a = m.fuggosegek[f].jobb;
    if (std::binary_search(left.begin(), left.end(), a)) continue;
    for (int32_t c : left) on_left[size_t(c)] = 1;
    if (d.oszlopok[size_t(a)].nyeloje != -1) {
      into.emplace(a, left);
    } else if (!megvan(d, left, a, sides)) {
      return hol("a dependency kept nowhere:", int64_t(f));
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < d.nyelok.size(); ++i) {
    const nyelo& s = d.nyelok[i];
    if (s.oszlop < 0 || s.oszlop >= d.oszlopszam ||
        d.oszlopok[size_t(s.oszlop)].nyeloje != int32_t(i))
      return hol("a sink numbered otherwise:", int64_t(i));
    if (s.dontes < -1 || s.dontes > 1)
      return hol("a sink's decision of no kind:", int64_t(i));
    kept += s.ures + s.egyesek.size() + s.tobbesek.size();
    for (int32_t c : s.egyesek) {
      if (!into.count({s.oszlop, {c}}))
        return hol("a left side kept with a sink that no dependency has: sink", s.oszlop);
    }
    for (const std::vector<int32_t>& x : s.tobbesek) {
      if (!into.count({s.oszlop, x}))
        return hol("a left side kept with a sink that no dependency has: sink", s.oszlop);
    }
    if (s.ures && !into.count({s.oszlop, {}}))
      return hol("a left side kept with a sink that no dependency has: sink", s.oszlop);
  }
  for (int32_t c = 0; c < d.oszlopszam; ++c) {
    const int32_t s = d.oszlopok[size_t(c)].nyeloje;
    if (on_left[size_t(c)] && s != -1) return hol("a sink on a left side: column", c);
    if (!on_left[size_t(c)] && s == -1)
      return hol("a column on no left side not kept as a sink:", c);
    if (s < -2 || s >= int32_t(d.nyelok.size()))
      return hol("a sink numbered otherwise: column", c);
  }
  for (const auto& e : into) {
    if (d.oszlopok[size_t(e.first)].nyeloje < 0)
      return hol("a dependency into a sink not kept with it: sink", e.first);
  }
  if (kept != into.size())
    return "a dependency into a sink not kept with it, or kept twice";
  return "";
}

// Whether the rows q agree on the right-hand column a with row r: the same
// class, and not a cell alone unless q is r.
bool egyezik(const iteles& d, int32_t a, int32_t r, int32_t q) {
  const int32_t k = osztalya(d, a, r);
  return r == q || (k >= 0 && k == osztalya(d, a, q));
}

const char* const nem_fixpont =
    "rows that agree on the left side of a dependency but not on its right: column";

// What is wrong with the fixpoint of the dependencies of one column or
// none, or "": the rows of each class of a left-hand column agree on its
// right-hand columns (the a-class's rows read from each row's a-cells),
// and every row agrees on those of an empty left side.
std::string egyes_fixpont_hibaja(const iteles& d) {
  for (int32_t a : d.ures_jobbak) {
    const oszlopresz& o = d.oszlopok[size_t(a)];
    bool one = d.sorok <= 1 || o.a_db == d.sorok;
    for (int32_t k : o.osztalyai)
      one = one || (d.osztalyok[size_t(k)].el &&
                    d.osztalyok[size_t(k)].tagok.size() == size_t(d.sorok));
    if (!one) return hol(nem_fixpont, a) + " of an empty left side";
  }
  for (size_t k = size_t(d.oszlopszam); k < d.osztalyok.size(); ++k) {
    const osztalyrekord& x = d.osztalyok[k];
    if (!x.el) continue;
    for (int32_t a : d.oszlopok[size_t(x.oszlop)].jobbak) {
      for (int32_t r : x.tagok) {
        if (!egyezik(d, a, x.tagok[0], r)) return hol(nem_fixpont, a);
      }
    }
  }
  std::vector<int32_t> first(size_t(d.oszlopszam), -1), columns;  // an a-row of each
  for (int32_t r = 0; r < d.sorok; ++r) {
    a_oszlopai(d, r, columns);
    for (int32_t c : columns) {
      if (d.oszlopok[size_t(c)].jobbak.empty()) continue;
      if (first[size_t(c)] < 0) first[size_t(c)] = r;
      for (int32_t a : d.oszlopok[size_t(c)].jobbak) {
        if (!egyezik(d, a, first[size_t(c)], r)) return hol(nem_fixpont, a);
      }
    }
  }
  return "";
}

// The rows to look up in each left side's table, by left side: those whose
// cell in its column of fewest stored cells is in a class.
listak keresendok(const iteles& d, std::vector<int32_t>& fewest) {
  fewest.assign(d.baloldalak.size(), -1);
  listak out;
  listakat_kezd(out, d.baloldalak.size());
  if (d.baloldalak.empty()) {
    helyet_foglal(out);
    return out;
  }
  std::vector<char> wanted(size_t(d.oszlopszam), 0);
  for (size_t i = 0; i < d.baloldalak.size(); ++i) {
    int64_t least = -1;
    for (int32_t c : d.baloldalak[i].oszlopok) {
      const oszlopresz& o = d.oszlopok[size_t(c)];
      if (least < 0 || o.a_db + o.kozos < least) least = o.a_db + o.kozos, fewest[i] = c;
    }
    wanted[size_t(fewest[i])] = 1;
  }
  listak a_rows;  // the a-rows of the wanted columns
  listakat_kezd(a_rows, size_t(d.oszlopszam));
  std::vector<int32_t> columns;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) helyet_foglal(a_rows);
    for (int32_t r = 0; r < d.sorok; ++r) {
      a_oszlopai(d, r, columns);
      for (int32_t c : columns) {
        if (!wanted[size_t(c)]) continue;
        if (pass == 0)
          szamol(a_rows, c);
        else
          elhelyez(a_rows, c, r);
      }
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) helyet_foglal(out);
    for (size_t i = 0; i < d.baloldalak.size(); ++i) {
      const int32_t c = fewest[i];
      const auto add = [&](int32_t r) {
        if (pass == 0)
          szamol(out, int32_t(i));
        else
          elhelyez(out, int32_t(i), r);
      };
      for (uint32_t at = a_rows.kezdet[size_t(c)]; at < a_rows.kezdet[size_t(c) + 1];
           ++at)
        add(a_rows.tagok[at]);
      for (int32_t k : d.oszlopok[size_t(c)].osztalyai) {
        if (!d.osztalyok[size_t(k)].el) continue;
        for (int32_t r : d.osztalyok[size_t(k)].tagok) add(r);
      }
    }
  }
  return out;
}

// What is wrong with the tables of left sides of several columns, or "":
// counts, each row whose cells there are in classes finds an entry of a
// row in the same classes on its key's probe path, and (the first such
// entry standing for the group) agrees with that row on the right-hand
// columns.
std::string tablak_hibaja(const iteles& d) {
  for (size_t i = 0; i < d.baloldalak.size(); ++i) {
    const baloldal& l = d.baloldalak[i];
    const size_t taken =
        size_t(std::count_if(l.helyek.begin(), l.helyek.end(),
                             [](const csoporthely& e) { return e.sor >= 0; }));
    if (taken != l.foglalt)
      return hol("a table's entries miscounted: left side", int64_t(i));
    if (2 * taken > l.helyek.size()) return hol("a table fuller than half", int64_t(i));
  }
  std::vector<int32_t> fewest;
  const listak rows = keresendok(d, fewest);
  for (size_t i = 0; i < d.baloldalak.size(); ++i) {
    const baloldal& l = d.baloldalak[i];
    for (uint32_t at = rows.kezdet[i]; at < rows.kezdet[i + 1]; ++at) {
      const int32_t r = rows.tagok[at];
      uint64_t print;
      if (!lenyomata(d, l, r, print)) continue;
      int32_t found = -1;
      const size_t mask = l.helyek.size() - 1;
      for (size_t slot = csoporthelye(d, l, print); found < 0 && l.helyek[slot].sor >= 0;
           slot = (slot + 1) & mask) {
        const csoporthely& e = l.helyek[slot];
        if (e.lenyomat == print && egyutt(d, l, e.sor, r)) found = e.sor;
      }
      if (found < 0) return hol("a row with no entry of its group: row", r);
      for (int32_t a : l.jobbak) {
        if (!egyezik(d, a, found, r)) return hol(nem_fixpont, a);
      }
    }
  }
  return "";
}

// What is wrong with the classes beside a candidate, or "": at the fixpoint,
// while some row is a in every column but the sinks, every class of two
// rows or more is an a-class (the sinks' decision rests on it).
std::string majdnem_teljes_hibaja(const iteles& d, const szamlalas& n) {
  const int32_t sinks =
      int32_t(std::count_if(d.oszlopok.begin(), d.oszlopok.end(),
                            [](const oszlopresz& o) { return o.nyeloje != -1; }));
  bool candidate = false;
  for (int32_t r = 0; r < d.sorok && !candidate; ++r)
    candidate = d.oszlopszam - n.sor_a[size_t(r)] == sinks - n.sor_nyelok_a[size_t(r)];
  for (size_t k = size_t(d.oszlopszam); k < d.osztalyok.size() && candidate; ++k) {
    if (d.osztalyok[k].el)
      return hol("a b-class beside a row a in every column but the sinks:", int64_t(k));
  }
  return "";
}

}  // namespace

std::string iteles_hibaja(const iteles& d, const modell& m) {
  szamlalas n;
  n.sor_a.assign(size_t(d.sorok), 0);
  n.sor_nyelo_a.assign(size_t(d.sorok), 0);
  n.sor_nyelok_a.assign(size_t(d.sorok), 0);
  n.oszlop_a.assign(size_t(d.oszlopszam), 0);
  n.tarolt.assign(size_t(d.oszlopszam), 0);
  n.tagok.assign(size_t(d.oszlopszam), 0);
  std::string wrong = fuggosegek_hibaja(d, m);
  if (wrong.empty()) wrong = terkep_hibaja(d, n);
  if (wrong.empty()) wrong = sorok_hibaja(d, n);
  if (wrong.empty()) wrong = osztalyok_hibaja(d, n);
  for (int32_t c = 0; c < d.oszlopszam && wrong.empty(); ++c) {
    wrong = oszlop_hibaja(d, c, n);
    if (!wrong.empty()) wrong = hol("column", c) + ": " + wrong;
  }
  if (wrong.empty()) wrong = hiany_hibaja(d, n);
  const bool settled =
      d.verem.empty() && d.teljes < 0 &&
      std::all_of(d.oszlopok.begin(), d.oszlopok.end(),
                  [](const oszlopresz& o) { return o.varo.empty() && !o.varakozik; });
  if (wrong.empty() && settled) wrong = egyes_fixpont_hibaja(d);
  if (wrong.empty() && settled) wrong = tablak_hibaja(d);
  if (wrong.empty() && settled) wrong = majdnem_teljes_hibaja(d, n);
  return wrong;
}
