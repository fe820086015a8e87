#include "grade/judged.h"

#include <algorithm>

namespace {

// As lefedes, with column[c] set to the task's column of the submission's
// column c.
int oszlopok(const modell& feladat, const modell& beadott, std::vector<int32_t>& column,
             std::string& indok) {
  const std::vector<std::string>& names = feladat.oszlopok;
  // Both name lists are sorted byte by byte: a name of the submission is
  // found by bisection, and a column of the submission maps to one of the
  // task.
  column.assign(beadott.oszlopok.size(), 0);
  for (size_t c = 0; c < beadott.oszlopok.size(); ++c) {
    const std::string& name = beadott.oszlopok[c];
    auto it = std::lower_bound(names.begin(), names.end(), name);
    if (it == names.end() || *it != name) {
      indok = "idegen attributum: " + name;
      return 1;
    }
    column[c] = int32_t(it - names.begin());
  }
  if (beadott.oszlopok.size() < names.size()) {
    // Every name of the submission is the task's, so the first position
    // where the sorted lists differ is the least name missing.
    size_t c = 0;
    while (c < beadott.oszlopok.size() && beadott.oszlopok[c] == names[c]) ++c;
    indok = "hianyzik az attributum: " + names[c];
    return 1;
  }
  return 0;
}

}  // namespace

int lefedes(const modell& feladat, const modell& beadott, std::string& indok) {
  std::vector<int32_t> column;
  return oszlopok(feladat, beadott, column, indok);
}

int megitelendo(const modell& feladat, const modell& beadott, modell& out,
                std::string& indok) {
  out = modell{};
  std::vector<int32_t> column;
  if (oszlopok(feladat, beadott, column, indok) != 0) return 1;
  out.oszlopok = feladat.oszlopok;
  for (const std::vector<int32_t>& row : beadott.relaciok) {
    std::vector<int32_t> mapped;
    for (int32_t c : row) mapped.push_back(column[size_t(c)]);
    out.relaciok.push_back(std::move(mapped));
  }
  out.fuggosegek = feladat.fuggosegek;
  out.balok = feladat.balok;
  out.tobbek = feladat.tobbek;
  out.tobb_oszlopok = feladat.tobb_oszlopok;
  return tablat_epit(out, indok) == 0 ? 0 : 2;
}
