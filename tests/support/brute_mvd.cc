/*
 * Chases a table of integer symbols with functional and multivalued dependencies until a whole
 * round changes nothing. One use starts from two rows that agree on X, and the readers of that
 * result compare against rows 0 and 1, so the chase must neither move nor remove rows. The other
 * starts from one row per sub-schema and looks for a row of zeros.
 */
#include "support/brute_mvd.h"

#include <algorithm>
#include <set>

std::vector<nyers_mvd> nyers_m(const modell& m) {
  std::vector<nyers_mvd> out;
  for (const tobb& d : m.tobbek) {
    nyers_mvd r{0, 0};
    for (int32_t c : tobb_bal(m, d)) r.bal |= maszk(1) << c;
    for (int32_t c : tobb_jobb(m, d)) r.jobb |= maszk(1) << c;
    out.push_back(r);
  }
  return out;
}

namespace {

bool egyeznek(const std::vector<int>& p, const std::vector<int>& q, maszk columns) {
  for (size_t c = 0; c < p.size(); ++c) {
    if (columns >> c & 1 && p[c] != q[c]) return false;
  }
  return true;
}

// Makes at most one renaming and reports it, so that the chase comes round again for the rest.
bool fd_lep(const nyers_fd& d, nyers_tabla& t) {
  const size_t a = size_t(d.jobb);
  for (const std::vector<int>& p : t) {
    for (const std::vector<int>& q : t) {
      if (!egyeznek(p, q, d.bal) || p[a] == q[a]) continue;
      // Both symbols are copied first, because the loop below overwrites the rows that p and q
      // refer to.
      const int keep = std::min(p[a], q[a]), gone = std::max(p[a], q[a]);
      for (std::vector<int>& row : t) {
        if (row[a] == gone) row[a] = keep;
      }
      return true;
    }
  }
  return false;
}

bool mvd_lep(const nyers_mvd& d, nyers_tabla& t) {
  bool added = false;
  std::set<std::vector<int>> there(t.begin(), t.end());
  // Rows are appended while the loops run, so they go by index and also pair the new rows.
  for (size_t i = 0; i < t.size(); ++i) {
    for (size_t j = 0; j < t.size(); ++j) {
      if (!egyeznek(t[i], t[j], d.bal)) continue;
      // For A->>B, the rows 0 0 0 and 0 1 1 give 0 0 1 one way and 0 1 0 the other.
      std::vector<int> row = t[j];
      for (size_t c = 0; c < row.size(); ++c) {
        if ((d.bal | d.jobb) >> c & 1) row[c] = t[i][c];
      }
      if (!there.insert(row).second) continue;
      t.push_back(std::move(row));
      added = true;
    }
  }
  return added;
}

}  // namespace

void nyers_chase(const std::vector<nyers_fd>& f, const std::vector<nyers_mvd>& mv,
                 nyers_tabla& t) {
  for (bool changed = true; changed;) {
    changed = false;
    // The step stands before the ||, so it runs even when something has already changed.
    for (const nyers_fd& d : f) changed = fd_lep(d, t) || changed;
    for (const nyers_mvd& d : mv) changed = mvd_lep(d, t) || changed;
  }
}

nyers_tabla ket_sor(const std::vector<nyers_fd>& f, const std::vector<nyers_mvd>& mv,
                    int n, maszk x) {
  nyers_tabla t(2, std::vector<int>(size_t(n), 0));
  for (int c = 0; c < n; ++c) {
    if (!(x >> c & 1)) t[1][size_t(c)] = 1;
  }
  nyers_chase(f, mv, t);
  return t;
}

bool van_sor(const nyers_tabla& t, maszk a, maszk b) {
  return std::any_of(t.begin(), t.end(), [&](const std::vector<int>& row) {
    return egyeznek(row, t[0], a) && egyeznek(row, t[1], b);
  });
}

maszk ket_sor_lezart(const nyers_tabla& t) {
  maszk out = 0;
  for (size_t c = 0; c < t[0].size(); ++c) {
    if (t[0][c] == t[1][c]) out |= maszk(1) << c;
  }
  return out;
}

bool nyers_vesztesegmentes(const std::vector<nyers_fd>& f,
                           const std::vector<nyers_mvd>& mv, int n,
                           const std::vector<maszk>& rows) {
  nyers_tabla t;
  for (size_t i = 0; i < rows.size(); ++i) {
    t.emplace_back(size_t(n), 0);
    for (int c = 0; c < n; ++c) {
      // Row i gets i + 1 outside its sub-schema, which leaves 0 to the distinguished symbol.
      if (!(rows[i] >> c & 1)) t.back()[size_t(c)] = int(i) + 1;
    }
  }
  nyers_chase(f, mv, t);
  return std::any_of(t.begin(), t.end(), [](const std::vector<int>& row) {
    return std::all_of(row.begin(), row.end(), [](int s) { return s == 0; });
  });
}
