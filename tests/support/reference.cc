/*
 * Builds a tableau from the model's rows, runs whole passes over its dependencies, and keeps a
 * copy after each pass for step-by-step comparison. It stops at a row made of -1 only, or when a
 * pass changes nothing.
 */
#include "support/reference.h"

#include <algorithm>

#include "input/model.h"

namespace {

struct fd {
  std::vector<int> left;
  int right;
};

bool complete_row(const referencia_tabla& t) {
  for (const std::vector<int>& row : t) {
    if (std::all_of(row.begin(), row.end(), [](int s) { return s == -1; })) return true;
  }
  return false;
}

void pass(referencia_tabla& t, const std::vector<fd>& fds) {
  for (const fd& d : fds) {
    for (size_t j = 0; j < t.size(); ++j) {
      for (size_t k = j + 1; k < t.size(); ++k) {
        bool agree = true;
        for (int c : d.left) agree = agree && t[j][c] == t[k][c];
        // Copies, since the renaming below overwrites both cells. The smaller symbol wins: -1
        // beats any row number, and 0 beats 2. Later pairs in the same pass already see the
        // change.
        int x = t[j][d.right], y = t[k][d.right];
        if (!agree || x == y) continue;
        for (std::vector<int>& row : t) {
          if (row[d.right] == x || row[d.right] == y) row[d.right] = std::min(x, y);
        }
      }
    }
  }
}

}  // namespace

referencia referencia_chase(const modell& m) {
  const size_t columns = m.oszlopok.size();
  referencia_tabla t(m.relaciok.size(), std::vector<int>(columns));
  for (size_t j = 0; j < m.relaciok.size(); ++j) {
    for (size_t i = 0; i < columns; ++i) t[j][i] = int(j);
    for (int32_t c : m.relaciok[j]) t[j][size_t(c)] = -1;
  }
  std::vector<fd> fds;
  for (const fugg& f : m.fuggosegek) {
    fd d{{}, f.jobb};
    for (int32_t c : bal(m, f)) d.left.push_back(c);
    fds.push_back(d);
  }

  referencia out;
  // Without columns no pass is run.
  while (columns > 0 && !complete_row(t)) {
    referencia_tabla before = t;
    pass(t, fds);
    // A last pass that changes nothing is counted and stored as well.
    ++out.passes;
    out.after.push_back(t);
    if (t == before) break;
  }
  out.lossless = complete_row(t);
  return out;
}

referencia_tabla modell_tabla(const modell& m) {
  referencia_tabla t(m.relaciok.size());
  for (int32_t c = 0; c < m.tabla.oszlopszam; ++c) {
    for (int32_t j = 0; j < m.tabla.sorok; ++j) {
      t[size_t(j)].push_back(cella(m.tabla, c, j).sor);
    }
  }
  return t;
}

bool referencia_kiegeszitve(const modell& m,
                            const std::vector<std::vector<int32_t>>& extra) {
  // Only the copy's rows grow; its tableau no longer matches them, which does no harm because the
  // chase builds its own.
  modell wider = m;
  wider.relaciok.insert(wider.relaciok.end(), extra.begin(), extra.end());
  return referencia_chase(wider).lossless;
}
