// The order-free route's state check: each invariant of verdict_state.h
// tested by brute force, for the tests and LOSSLESS_VERIFY builds.
#include <algorithm>
#include <string>
#include <vector>

#include "chase/bits.h"
#include "chase/verdict_state.h"

namespace {

std::string hol(const char* what, int64_t where) {
  return std::string(what) + " " + std::to_string(where);
}

// What is wrong with the map of cells, or "": its count, and each cell
// found from its first slot, on a path without a free slot.
std::string terkep_hibaja(const iteles& d) {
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
  }
  if (taken != d.terkep.foglalt) return "the map's cells miscounted";
  if (2 * taken > slots.size()) return "the map fuller than half";
  return "";
}

// What is wrong with column c's cells, or "": each member of a live
// b-class of it is there, and the cells stored are exactly those members;
// the a-class's count and row, the count of shared cells, the classes
// listed.
std::string oszlop_hibaja(const iteles& d, int32_t c) {
  const oszlopresz& o = d.oszlopok[size_t(c)];
  if (!d.osztalyok[size_t(c)].tagok.empty()) return "an a-class with members listed";
  std::vector<int32_t> counted(size_t(d.sorok), 0);
  int64_t members = 0;
  for (size_t k = size_t(d.oszlopszam); k < d.osztalyok.size(); ++k) {
    const osztalyrekord& x = d.osztalyok[k];
    if (x.oszlop != c || !x.el) continue;
    if (x.tagok.size() < 2) return hol("a b-class of fewer than two rows", int64_t(k));
    if (std::find(o.osztalyai.begin(), o.osztalyai.end(), int32_t(k)) ==
        o.osztalyai.end())
      return hol("a b-class not listed in its column", int64_t(k));
    for (int32_t r : x.tagok) {
      if (r < 0 || r >= d.sorok || counted[size_t(r)]++ > 0)
        return hol("a row twice in the classes, or outside the tableau:", r);
      if (osztalya(d, c, r) != int32_t(k))
        return hol("a member stored elsewhere: row", r);
    }
    members += int64_t(x.tagok.size());
  }
  int64_t stored = 0, a_cells = 0;
  for (int32_t r = 0; r < d.sorok; ++r) {
    stored += !o.tomor.empty() && o.tomor[size_t(r)] >= 0;
    a_cells += a_e(d, c, r);
  }
  for (const terkephely& e : d.terkep.helyek) {
    if (e.kulcs == ~uint64_t(0) || int32_t(e.kulcs >> 32) != c) continue;
    if (!o.tomor.empty()) return "a cell in the map of a column with tomor";
    ++stored;
  }
  if (stored != members) return "cells stored that no b-class holds";
  if (a_cells != o.a_db) return "the a-class's rows miscounted";
  if (o.a_db > 0 && !a_e(d, c, o.a_elso)) return "the a-class's row is not in it";
  if (members != o.kozos) return "the shared cells miscounted";
  return "";
}

// What is wrong with where the rows keep their a-cells, or "": in a sorted
// list of columns until bits take less room, then in bits alone.
std::string sorok_hibaja(const iteles& d) {
  for (int32_t r = 0; r < d.sorok; ++r) {
    const std::vector<int32_t>& list = d.sor_a[size_t(r)];
    const std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
    if (!bits.empty() && (!list.empty() || bits.size() != d.szavak))
      return hol("a row with a list and bits, or bits of another size: row", r);
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] < 0 || list[i] >= d.oszlopszam || (i > 0 && list[i - 1] >= list[i]))
        return hol("a row's list of a-columns out of order: row", r);
    }
    const int64_t a_cells = d.oszlopszam - d.hiany[size_t(r)];
    if (bits.empty() && d.suruseg > 0 && a_cells * d.suruseg >= d.oszlopszam)
      return hol("a row that should keep its a-cells as bits: row", r);
  }
  return "";
}

// What is wrong with the counts of cells that are not a, or "".
std::string hiany_hibaja(const iteles& d) {
  for (int32_t r = 0; r < d.sorok; ++r) {
    int32_t missing = 0;
    for (int32_t c = 0; c < d.oszlopszam; ++c) missing += osztalya(d, c, r) != c;
    if (missing != d.hiany[size_t(r)]) return hol("cells not a miscounted in row", r);
    if (missing == 0 && d.teljes < 0) return hol("a complete row not noted:", r);
  }
  if (d.teljes >= 0 && d.hiany[size_t(d.teljes)] != 0)
    return "a complete row that is not";
  return "";
}

// What is wrong with the tables of left sides of several columns, or "":
// counts, and each row whose cells there are in classes finds an entry of
// a row in the same classes on its key's probe path.
std::string tablak_hibaja(const iteles& d) {
  for (size_t i = 0; i < d.baloldalak.size(); ++i) {
    const baloldal& l = d.baloldalak[i];
    const size_t taken =
        size_t(std::count_if(l.helyek.begin(), l.helyek.end(),
                             [](const csoporthely& e) { return e.sor >= 0; }));
    if (taken != l.foglalt)
      return hol("a table's entries miscounted: left side", int64_t(i));
    if (2 * taken > l.helyek.size()) return hol("a table fuller than half", int64_t(i));
    for (int32_t r = 0; r < d.sorok && d.teljes < 0; ++r) {
      uint64_t print;
      if (!lenyomata(d, l, r, print)) continue;
      bool found = false;
      const size_t mask = l.helyek.size() - 1;
      for (size_t at = csoporthelye(d, l, print); !found && l.helyek[at].sor >= 0;
           at = (at + 1) & mask)
        found = l.helyek[at].lenyomat == print && egyutt(d, l, l.helyek[at].sor, r);
      if (!found) return hol("a row with no entry of its group: row", r);
    }
  }
  return "";
}

// What is wrong with the fixpoint, or "": rows that agree on a dependency's
// left side agree on its right side.
std::string fixpont_hibaja(const iteles& d, const modell& m) {
  std::vector<int32_t> rows(size_t(d.sorok));
  for (size_t f = 0; f < m.fuggosegek.size(); ++f) {
    const std::vector<int32_t> left = oszlophalmaz(bal(m, m.fuggosegek[f]));
    const int32_t right = m.fuggosegek[f].jobb;
    // A cell alone is its own class: numbered past every class.
    const auto key = [&](int32_t c, int32_t r) {
      const int32_t k = osztalya(d, c, r);
      return k >= 0 ? int64_t(k) : int64_t(d.osztalyok.size()) + r;
    };
    for (int32_t r = 0; r < d.sorok; ++r) rows[size_t(r)] = r;
    const auto before = [&](int32_t r, int32_t q) {
      for (int32_t c : left) {
        if (key(c, r) != key(c, q)) return key(c, r) < key(c, q);
      }
      return false;
    };
    std::sort(rows.begin(), rows.end(), before);
    for (size_t i = 1; i < rows.size(); ++i) {
      const int32_t r = rows[i - 1], q = rows[i];
      if (!before(r, q) && key(right, r) != key(right, q))
        return hol(
            "rows that agree on the left side of a dependency but not on its "
            "right: dependency",
            int64_t(f));
    }
  }
  return "";
}

}  // namespace

std::string iteles_hibaja(const iteles& d, const modell& m) {
  std::string wrong = terkep_hibaja(d);
  if (wrong.empty()) wrong = sorok_hibaja(d);
  for (int32_t c = 0; c < d.oszlopszam && wrong.empty(); ++c) {
    wrong = oszlop_hibaja(d, c);
    if (!wrong.empty()) wrong = hol("column", c) + ": " + wrong;
  }
  if (wrong.empty()) wrong = hiany_hibaja(d);
  const bool settled =
      d.verem.empty() && d.teljes < 0 &&
      std::all_of(d.oszlopok.begin(), d.oszlopok.end(),
                  [](const oszlopresz& o) { return o.varo.empty() && !o.varakozik; });
  if (wrong.empty() && settled) wrong = tablak_hibaja(d);
  if (wrong.empty() && settled) wrong = fixpont_hibaja(d, m);
  return wrong;
}
