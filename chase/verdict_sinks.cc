// The sinks decided from the fixpoint of the other columns. A sink is on no
// left side, so its merges change no other column: once the work list has
// brought the others to their fixpoint, a sink's classes are the rows
// joined by agreeing on a left side of its dependencies, together with its
// initial a-cells. Whether some row is complete needs less than that
// (docs/design.md has the proof): a row a in every other column (a
// candidate) agrees on every left side with every other candidate, and
// while one exists, every class of two rows or more in the other columns is
// their a-class; so a sink with dependencies is a in the candidates exactly
// when one of its rows a from the start is a on a whole left side of it (or
// it has an empty one), and a sink that no dependency reaches keeps the
// input's a-cells.
#include <cassert>
#include <vector>

#include "chase/bits.h"
#include "chase/verdict_state.h"

namespace {

// Whether row r is a in every column of xs.
bool mind_a(const iteles& d, const std::vector<int32_t>& xs, int32_t r) {
  for (int32_t c : xs) {
    if (!a_e(d, c, r)) return false;
  }
  return true;
}

// Whether the candidates are a in sink n at the fixpoint: one of its rows a
// from the start, seeds[0 .. count), is a on a whole left side of n.
bool nyelo_a(const iteles& d, const nyelo& n, const int32_t* seeds, size_t count) {
  if (count == 0) return false;
  if (n.ures) return true;
  for (size_t i = 0; i < count; ++i) {
    for (int32_t c : n.egyesek) {
      if (a_e(d, c, seeds[i])) return true;
    }
    for (const std::vector<int32_t>& xs : n.tobbesek) {
      if (mind_a(d, xs, seeds[i])) return true;
    }
  }
  return false;
}

// Whether row r is a candidate that is a in every sink no dependency
// reaches (free of the sinks in all): its cells not a (hiany) all lie in
// sinks, none in those. Only a row with no more cells not a than there are
// sinks has its a-cells read, so the rows cost what they store.
bool teljes_lehet(const iteles& d, int32_t r, int32_t sinks, int32_t free) {
  if (d.hiany[size_t(r)] > sinks) return false;
  int32_t in_sinks = 0, in_free = 0;
  const auto count = [&](int32_t c) {
    const int32_t s = d.oszlopok[size_t(c)].nyeloje;
    in_sinks += s != -1;
    in_free += s == -2;
  };
  const std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
  if (bits.empty()) {
    for (int32_t c : d.sor_a[size_t(r)]) count(c);
  } else {
    for (int32_t c = kovetkezo_bit(bits.data(), bits.size(), 0); c >= 0;
         c = kovetkezo_bit(bits.data(), bits.size(), c + 1))
      count(c);
  }
  return d.hiany[size_t(r)] == sinks - in_sinks && in_free == free;
}

}  // namespace

void nyelokrol(iteles& d) {
  assert(d.teljes < 0 && d.verem.empty());
  const listak& rows = d.kezdo;
  int32_t sinks = 0, free = 0;
  for (const oszlopresz& o : d.oszlopok) {
    sinks += o.nyeloje != -1;
    free += o.nyeloje == -2;
  }
  int32_t first = -1;
  for (int32_t r = 0; r < d.sorok && first < 0; ++r) {
    if (teljes_lehet(d, r, sinks, free)) first = r;
  }
  if (first < 0) return;
  for (nyelo& n : d.nyelok) {
    const uint32_t from = rows.kezdet[size_t(n.oszlop)];
    const bool a =
        nyelo_a(d, n, rows.tagok.data() + from, rows.kezdet[size_t(n.oszlop) + 1] - from);
    n.dontes = a ? 1 : 0;
    if (!a) return;
  }
  d.teljes = first;
}
