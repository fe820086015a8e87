#include "grade/judged.h"

#include <algorithm>

int megitelendo(const modell& feladat, const modell& beadott, modell& out,
                std::string& indok) {
  out = modell{};
  const std::vector<std::string>& names = feladat.oszlopok;
  // Both name lists are sorted byte by byte: a name of the submission is
  // found by bisection, and a column of the submission maps to one of the
  // task.
  std::vector<int32_t> column(beadott.oszlopok.size());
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
  out.oszlopok = names;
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
