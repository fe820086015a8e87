#include "support/reference.h"

#include <algorithm>
#include <set>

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

referencia referencia_chase() {
  std::set<std::string> names_set;
  for (const auto& r : relaciok) names_set.insert(r.begin(), r.end());
  std::vector<std::string> names(names_set.begin(), names_set.end());
  auto column = [&](const std::string& name) {
    auto it = std::lower_bound(names.begin(), names.end(), name);
    return it != names.end() && *it == name ? int(it - names.begin()) : -1;
  };

  referencia_tabla t(relaciok.size(), std::vector<int>(names.size()));
  for (size_t j = 0; j < relaciok.size(); ++j) {
    for (size_t i = 0; i < names.size(); ++i) t[j][i] = int(j);
    for (const std::string& name : relaciok[j]) t[j][column(name)] = -1;
  }
  std::vector<fd> fds;
  for (const fugg& f : fuggosegek) {
    fd d{{}, column(f.jobb)};
    for (const std::string& name : f.bal) d.left.push_back(column(name));
    if (d.right >= 0 && std::count(d.left.begin(), d.left.end(), -1) == 0)
      fds.push_back(d);
  }

  referencia out;
  while (!names.empty() && !complete_row(t)) {
    referencia_tabla before = t;
    pass(t, fds);
    ++out.passes;
    out.after.push_back(t);
    if (t == before) break;
  }
  out.lossless = complete_row(t);
  return out;
}

referencia_tabla modell_tabla() {
  referencia_tabla t(relaciok.size());
  for (const std::string& name : oszlopok) {
    const std::vector<elem>& cells = tabla.at(name);
    for (size_t j = 0; j < cells.size(); ++j) {
      // A cell whose letter and subscript disagree matches no symbol: -2.
      bool a = cells[j].jel == 'a' && cells[j].sor == -1;
      bool b = cells[j].jel == 'b' && cells[j].sor >= 0;
      t[j].push_back(a ? -1 : b ? cells[j].sor : -2);
    }
  }
  return t;
}
