/*
 * Runs the chase for functional and multivalued dependencies together on a tableau stored row by
 * row, where a negative symbol is an a-cell. tobb_kezd copies the model's tableau and prepares the
 * column sets; each tobb_menet then applies the functional dependencies, which rename symbols,
 * before the multivalued ones, which append rows. Passes repeat until one changes nothing, a row
 * is all a-cells or a limit is passed. tobb_tabla copies the rows back into a column-wise tableau.
 */
#include "chase/mvd.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

elem cellaja(int32_t symbol, int32_t column) {
  return elem{symbol < 0 ? 'a' : 'b', symbol, column};
}

std::vector<int32_t> kivag(const std::vector<int32_t>& row,
                           const std::vector<int32_t>& columns) {
  std::vector<int32_t> out;
  out.reserve(columns.size());
  for (int32_t c : columns) out.push_back(row[size_t(c)]);
  return out;
}

// Once set, tullepte stays set and ends the run. The test comes before the work it guards, so the
// counts can end somewhat above their limits.
bool tul(tobb_allapot& s) {
  if (s.munka > s.korlat.munka || s.sorok.size() > s.korlat.sorok) s.tullepte = true;
  return s.tullepte;
}

// Every cell of column a with symbol x or y gets w.
void atnevez(tobb_allapot& s, int32_t a, int32_t x, int32_t y, int32_t w) {
  for (std::vector<int32_t>& row : s.sorok) {
    int32_t& cell = row[size_t(a)];
    if (cell == x || cell == y) cell = w;
  }
  s.munka += s.sorok.size();
}

// Functional dependency k, over every pair of rows that agree on its left
// side: the first row of each left-hand tuple stands for it.
void fd_alkalmaz(tobb_allapot& s, size_t k, std::vector<osszevonas>* merges) {
  const fugg& d = s.m->fuggosegek[k];
  const std::vector<int32_t> left = oszlophalmaz(bal(*s.m, d));
  const int32_t a = d.jobb;
  if (std::binary_search(left.begin(), left.end(), a)) return;  // trivial
  // The keys stay valid while symbols are renamed, because only column a changes and it is not on
  // the left side.
  std::map<std::vector<int32_t>, int32_t> first;
  for (int32_t j = 0; j < int32_t(s.sorok.size()); ++j) {
    if (tul(s)) return;
    s.munka += left.size() + 1;
    const auto found = first.emplace(kivag(s.sorok[size_t(j)], left), j);
    if (found.second) continue;
    const int32_t i = found.first->second;
    const int32_t x = s.sorok[size_t(i)][size_t(a)], y = s.sorok[size_t(j)][size_t(a)];
    if (x == y) continue;
    // An a-cell wins, else the lower symbol: 3 and 5 become 3, -1 and 5 become -1. The whole
    // column is renamed, so row i already holds w when later rows are compared with it.
    const int32_t w = (x < 0 || y < 0) ? -1 : std::min(x, y);
    atnevez(s, a, x, y, w);
    s.valtozott = true;
    if (merges) {
      merges->push_back(
          osszevonas{int32_t(k), i, j, a, cellaja(x, a), cellaja(y, a), cellaja(w, a)});
    }
  }
}

// Multivalued dependency k over the rows there when it began.
void tobb_alkalmaz(tobb_allapot& s, size_t k, std::vector<sorpotlas>* added) {
  const size_t n = s.sorok.size(), width = size_t(s.m->oszlopok.size());
  // Holds every row so far, so that a combination already present is not appended again.
  std::set<std::vector<int32_t>> rows(s.sorok.begin(), s.sorok.end());
  std::map<std::vector<int32_t>, std::vector<int32_t>> groups;  // X-tuple -> rows
  // Only the first n rows are grouped; rows appended below wait for the next pass.
  for (size_t j = 0; j < n; ++j) {
    groups[kivag(s.sorok[j], s.x[k])].push_back(int32_t(j));
  }
  s.munka += n * (width + 1);
  std::vector<int32_t> t;
  for (size_t i = 0; i < n; ++i) {
    const std::vector<int32_t>& same = groups[kivag(s.sorok[i], s.x[k])];
    for (int32_t j : same) {
      if (size_t(j) == i) continue;
      if (tul(s)) return;
      // A copy, since push_back below may move the rows in memory.
      t = s.sorok[size_t(j)];
      // Row i gives X and Y, row j the rest. With X column 0 and Y column 1, rows (1,2,3) and
      // (1,4,5) give (1,2,5); the pair taken the other way round gives (1,4,3).
      for (int32_t c : s.xy[k]) t[size_t(c)] = s.sorok[i][size_t(c)];
      s.munka += width;
      if (!rows.insert(t).second) continue;
      s.sorok.push_back(t);
      s.valtozott = true;
      if (added) {
        added->push_back(
            sorpotlas{int32_t(k), int32_t(i), j, int32_t(s.sorok.size() - 1)});
      }
    }
  }
}

}  // namespace

// The state keeps a pointer to m, which must outlive it.
void tobb_kezd(tobb_allapot& s, const modell& m, const tobb_korlat& k) {
  s = tobb_allapot{};
  s.m = &m;
  s.korlat = k;
  const tablazat& t = m.tabla;
  s.adott = t.sorok;
  s.sorok.assign(size_t(t.sorok), std::vector<int32_t>(size_t(t.oszlopszam)));
  for (int32_t c = 0; c < t.oszlopszam; ++c) {
    for (int32_t j = 0; j < t.sorok; ++j)
      s.sorok[size_t(j)][size_t(c)] = oszlop_jelei(t, c)[j];
  }
  for (const tobb& d : m.tobbek) {
    s.x.push_back(oszlophalmaz(tobb_bal(m, d)));
    std::vector<int32_t> xy = s.x.back();
    const std::vector<int32_t> y = oszlophalmaz(tobb_jobb(m, d));
    // X and Y may overlap, so the union is sorted and stripped of duplicates.
    xy.insert(xy.end(), y.begin(), y.end());
    std::sort(xy.begin(), xy.end());
    xy.erase(std::unique(xy.begin(), xy.end()), xy.end());
    s.xy.push_back(std::move(xy));
  }
}

int32_t tobb_teljes_sor(const tobb_allapot& s) {
  for (size_t j = 0; j < s.sorok.size(); ++j) {
    const std::vector<int32_t>& row = s.sorok[j];
    // all_of holds for an empty row, which must not count as complete.
    if (!row.empty() &&
        std::all_of(row.begin(), row.end(), [](int32_t x) { return x < 0; }))
      return int32_t(j);
  }
  return -1;
}

// Asked before the first pass too, so valtozott has to start out true for any pass to run.
bool tobb_vege(const tobb_allapot& s) {
  return !s.valtozott || s.tullepte || s.m->oszlopok.empty() || tobb_teljes_sor(s) >= 0;
}

void tobb_menet(tobb_allapot& s, std::vector<osszevonas>* merges,
                std::vector<sorpotlas>* added) {
  s.valtozott = false;
  ++s.menetek;
  for (size_t k = 0; k < s.m->fuggosegek.size() && !s.tullepte; ++k) {
    fd_alkalmaz(s, k, merges);
  }
  for (size_t k = 0; k < s.m->tobbek.size() && !s.tullepte; ++k) {
    tobb_alkalmaz(s, k, added);
  }
}

void tobb_feldolgoz(tobb_allapot& s) {
  while (!tobb_vege(s)) tobb_menet(s, nullptr, nullptr);
}

void tobb_tabla(const tobb_allapot& s, tablazat& out) {
  out = tablazat{};
  out.sorok = int32_t(s.sorok.size());
  out.oszlopszam = int32_t(s.m->oszlopok.size());
  out.jelek.resize(size_t(out.sorok) * size_t(out.oszlopszam));
  for (int32_t c = 0; c < out.oszlopszam; ++c) {
    int32_t* cells = oszlop_jelei(out, c);
    for (int32_t j = 0; j < out.sorok; ++j) cells[j] = s.sorok[size_t(j)][size_t(c)];
  }
}
