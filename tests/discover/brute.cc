/*
 * Finds the dependencies and keys of a small table straight from their definitions, by trying
 * subsets of the columns as left sides. The rows are grouped by their values on the left side, and
 * the groups give both the number of rows to delete for a right side and whether the left side is
 * unique. definicio stores these results for all subsets before it tests minimality, so its time
 * and memory grow with 2^m.
 */
#include "brute.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// t with every null (any negative value) -1, or a value of its own when
// nulls are distinct, so that plain equality is the equality of values.
ertektabla ertekei(const ertektabla& t, bool null_kulon) {
  ertektabla out = t;
  int kov = -2;
  // One counter serves the whole table, so with distinct nulls no two become equal, even across
  // columns: the rows (5, -1) and (-1, 7) turn into (5, -2) and (-3, 7).
  for (auto& sor : out) {
    for (int& v : sor) {
      if (v < 0) v = null_kulon ? kov-- : -1;
    }
  }
  return out;
}

// The rows in groups of equal values on x: the rows sorted by those values.
std::vector<std::vector<size_t>> csoportjai(const ertektabla& t, const oszlopkeszlet& x) {
  const std::vector<int> oszlopok = oszlopai(x);
  std::vector<size_t> sorok(t.size());
  for (size_t r = 0; r < t.size(); ++r) sorok[r] = r;
  const auto kisebb = [&](size_t a, size_t b) {
    for (int c : oszlopok) {
      if (t[a][size_t(c)] != t[b][size_t(c)]) return t[a][size_t(c)] < t[b][size_t(c)];
    }
    return false;
  };
  std::sort(sorok.begin(), sorok.end(), kisebb);
  std::vector<std::vector<size_t>> out;
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (i == 0 || kisebb(sorok[i - 1], sorok[i])) out.emplace_back();
    out.back().push_back(sorok[i]);
  }
  return out;
}

// In each group the rows with the most frequent value of a stay and the rest go: the values 3, 3,
// 7 cost 3 - 2 = 1 row.
uint64_t csoportokbol(const ertektabla& t, const std::vector<std::vector<size_t>>& csoportok,
                      int a) {
  uint64_t out = 0;
  for (const std::vector<size_t>& csoport : csoportok) {
    std::map<int, size_t> db;
    size_t legtobb = 0;
    for (size_t r : csoport) legtobb = std::max(legtobb, ++db[t[r][size_t(a)]]);
    out += csoport.size() - legtobb;
  }
  return out;
}

uint64_t torlendo_(const ertektabla& t, const oszlopkeszlet& x, int a) {
  return csoportokbol(t, csoportjai(t, x), a);
}

// Rows equal in all columns may share a group, so duplicates of a whole row do not spoil
// uniqueness.
bool egyedi(const ertektabla& t, const std::vector<std::vector<size_t>>& csoportok) {
  for (const std::vector<size_t>& csoport : csoportok) {
    for (size_t r : csoport) {
      if (t[r] != t[csoport[0]]) return false;
    }
  }
  return true;
}

bool tart(uint64_t torol, size_t sorok, const tures& e) {
  // Compares torol / sorok with the tolerance by cross-multiplication, without division: at 1/10
  // of 25 rows, 2 deletions pass (20 <= 25) and 3 do not (30 > 25).
  return szorzat(torol, e.nevezo) <= szorzat(e.szamlalo, sorok);
}

oszlopkeszlet keszlet(unsigned x) {
  oszlopkeszlet k;
  for (int c = 0; c < 32; ++c) {
    if (x >> c & 1) betesz(k, c);
  }
  return k;
}

}  // namespace

uint64_t torlendo(const ertektabla& t, const oszlopkeszlet& x, int a, bool null_kulon) {
  return torlendo_(ertekei(t, null_kulon), x, a);
}

// Unlike torlendo, this compares the table as it stands, without rewriting nulls first.
std::vector<uint64_t> torlendok(const ertektabla& t, const oszlopkeszlet& x) {
  const std::vector<std::vector<size_t>> csoportok = csoportjai(t, x);
  std::vector<uint64_t> out;
  for (size_t a = 0; !t.empty() && a < t[0].size(); ++a)
    out.push_back(csoportokbol(t, csoportok, int(a)));
  return out;
}

definicio_szerint definicio(const ertektabla& t0, int m, const tures& e, bool null_kulon,
                            int max_bal) {
  const ertektabla t = ertekei(t0, null_kulon);
  const size_t n = t.size();
  // Each left side's rows to delete for every right side, and whether it is
  // unique, computed once from its groups.
  const unsigned halmazok = 1u << m;
  std::vector<std::vector<uint64_t>> torol(halmazok, std::vector<uint64_t>(size_t(m), 0));
  std::vector<char> kulcs(halmazok, 0);
  for (unsigned x = 0; x < halmazok; ++x) {
    const std::vector<std::vector<size_t>> csoportok = csoportjai(t, keszlet(x));
    for (int a = 0; a < m; ++a) torol[x][size_t(a)] = csoportokbol(t, csoportok, a);
    kulcs[x] = egyedi(t, csoportok);
  }
  definicio_szerint out;
  for (unsigned x = 0; x < halmazok; ++x) {
    // A negative max_bal sets no limit; otherwise the skip leaves out wider keys as well as wider
    // left sides.
    if (max_bal >= 0 && __builtin_popcount(x) > max_bal) continue;
    for (int a = 0; a < m; ++a) {
      if ((x >> a & 1) || !tart(torol[x][size_t(a)], n, e)) continue;
      bool minimalis = true;
      // Dropping one column at a time is enough, since a larger left side only splits the groups
      // further and never needs more deletions.
      for (int b = 0; b < m && minimalis; ++b) {
        if ((x >> b & 1) && tart(torol[x & ~(1u << b)][size_t(a)], n, e)) minimalis = false;
      }
      if (minimalis) out.leletek.push_back({keszlet(x), a, torol[x][size_t(a)]});
    }
    bool minimalis = kulcs[x];
    for (int b = 0; b < m && minimalis; ++b) {
      if ((x >> b & 1) && kulcs[x & ~(1u << b)]) minimalis = false;
    }
    if (minimalis) out.kulcsok.push_back(keszlet(x));
  }
  std::sort(out.leletek.begin(), out.leletek.end(), [](const lelet& a, const lelet& b) {
    if (a.bal != b.bal) return elobb(a.bal, b.bal);
    return a.jobb < b.jobb;
  });
  std::sort(out.kulcsok.begin(), out.kulcsok.end(), elobb);
  return out;
}

ertektabla kodtabla(const std::vector<int32_t>& kodok, size_t sorok, size_t oszlopszam) {
  ertektabla out(sorok);
  for (size_t r = 0; r < sorok; ++r) {
    out[r].assign(kodok.begin() + long(r * oszlopszam), kodok.begin() + long((r + 1) * oszlopszam));
  }
  return out;
}
