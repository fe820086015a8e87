#include "split/implied.h"

#include <cassert>

namespace {

// The foreign key of part b to cel on exactly the columns cs, or -1.
int kulcsa(const resz& b, size_t cel, const std::vector<int32_t>& cs) {
  for (size_t j = 0; j < b.idegenek.size(); ++j)
    if (b.idegenek[j].cel == cel && b.idegenek[j].oszlopok == cs) return int(j);
  return -1;
}

}  // namespace

// A key is marked only while its two premises are unmarked, and they are
// then kept unmarked (kell): every marked key rests on checked ones.
std::vector<std::vector<bool>> kovetkezo_idegenek(const felosztas& f) {
  std::vector<std::vector<bool>> kovetkezik, kell;
  for (const resz& r : f.reszek) {
    kovetkezik.emplace_back(r.idegenek.size(), false);
    kell.emplace_back(r.idegenek.size(), false);
  }
  for (size_t a = 0; a < f.reszek.size(); ++a) {
    const resz& ra = f.reszek[a];
    for (size_t i = 0; i < ra.idegenek.size(); ++i) {
      const idegen_kulcs& ik = ra.idegenek[i];
      for (size_t p = 0; p < ra.idegenek.size() && !kovetkezik[a][i] && !kell[a][i];
           ++p) {
        const size_t b = ra.idegenek[p].cel;
        if (p == i || kovetkezik[a][p] || b == ik.cel ||
            !resze(ik.oszlopok, ra.idegenek[p].oszlopok))
          continue;
        const int q = kulcsa(f.reszek[b], ik.cel, ik.oszlopok);
        if (q < 0 || kovetkezik[b][size_t(q)]) continue;
        kovetkezik[a][i] = true;
        kell[a][p] = true;
        kell[b][size_t(q)] = true;
      }
    }
  }
  for (size_t a = 0; a < kovetkezik.size(); ++a)
    for (size_t i = 0; i < kovetkezik[a].size(); ++i)
      assert(!(kovetkezik[a][i] && kell[a][i]));
  return kovetkezik;
}
