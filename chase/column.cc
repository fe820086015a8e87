// The classes of one column: building them, comparing their sizes, writing
// the changed cells back, and checking what they promise.
#include <algorithm>
#include <vector>

#include "chase/state.h"

// Needs the counts in o at zero and the bits of kozos_sorok clear, since it only adds to them;
// a_osztaly is written only when some row carries the a-symbol, stored as -1.
template <class C>
void osztalyoz(oszlopallapot& o, C* cells, int32_t rows) {
  using I = decltype(C::osztaly);
  // The first row of each symbol becomes its class's id; a ring is built by
  // splicing each row in behind the last one of its symbol.
  std::vector<int32_t> first(size_t(rows) + 1, -1), last(size_t(rows) + 1, -1);
  for (int32_t r = 0; r < rows; ++r) {
    // Shifted by one so that the a-symbol, -1, takes slot 0.
    const size_t symbol = size_t(o.jelek[r] + 1);
    if (last[symbol] < 0) {
      first[symbol] = r;
      cells[r].kov = I(r);
      ++o.osztalyszam;
      if (o.jelek[r] < 0) o.a_osztaly = r;
    } else {
      // The new row takes over the last row's link back to the first, so the ring is closed after
      // every step. With jelek 0, -1, 0, -1 the rings are 0-2 and 1-3, under ids 0 and 1.
      cells[r].kov = cells[last[symbol]].kov;
      cells[last[symbol]].kov = I(r);
    }
    last[symbol] = r;
    cells[r].osztaly = I(first[symbol]);
  }
  // A second pass, because a class's first row still looks alone until its next row is spliced in.
  for (int32_t r = 0; r < rows; ++r) {
    if (cells[r].kov == r) continue;
    ++o.kozos;
    bit_be(o.kozos_sorok, r);
  }
}

// Steps through both rings together and stops when the shorter closes, so the cost follows the
// smaller class. Equal sizes give false; sizes 2 and 3 give true after one step.
template <class C>
bool kisebb(const C* cells, int32_t a, int32_t b) {
  int32_t x = cells[a].kov, y = cells[b].kov;
  while (x != a && y != b) {
    x = cells[x].kov;
    y = cells[y].kov;
  }
  return x == a && y != b;
}

// The symbol at row id must be final before the call, as the rest of the ring copies it.
template <class C>
void frissit(oszlopallapot& o, const C* cells, int32_t id) {
  for (int32_t r = cells[id].kov; r != id; r = cells[r].kov) o.jelek[r] = o.jelek[id];
}

template <class C>
std::string oszlop_hibaja(const oszlopallapot& o, const C* cells, int32_t rows,
                          bool frissitve) {
  std::vector<int32_t> sizes(size_t(rows), 0);  // [id]: rows of the class
  int32_t classes = 0;
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t id = cells[r].osztaly;
    // The range test comes first: it guards the read of cells[id] and the later indexing of sizes.
    if (id < 0 || id >= rows || cells[id].osztaly != id) return "an id outside its class";
    classes += sizes[size_t(id)]++ == 0;
    if (frissitve && o.jelek[r] != o.jelek[id]) return "a cell lags behind its class";
  }
  std::vector<char> symbols(size_t(rows) + 1, 0);  // [symbol + 1]: carried by a class
  int32_t shared = 0;
  for (int32_t id = 0; id < rows; ++id) {
    const int32_t size = sizes[size_t(id)];
    if (size == 0) continue;
    int32_t length = 1, lowest = id;
    // The bound on length ends a walk caught in a loop that never returns to id.
    for (int32_t r = cells[id].kov; r != id && length <= size; r = cells[r].kov) {
      if (r < 0 || r >= rows) return "a ring through a row outside the tableau";
      if (cells[r].osztaly != id) return "a ring through two classes";
      ++length;
      lowest = std::min(lowest, r);
    }
    if (length != size) return "a ring longer or shorter than its class";
    const int32_t symbol = o.jelek[id];
    if (symbol < -1 || symbol >= rows) return "a symbol outside the tableau";
    if (symbols[size_t(symbol + 1)]++ > 0) return "two classes with one symbol";
    if ((symbol < 0) != (id == o.a_osztaly)) return "the a-class's id is wrong";
    if (symbol >= 0 && symbol != lowest)
      return "a b-symbol that is not its class's lowest row";
    // The lowest row can thus be read from the id in one step: ring 5, 2, 7 with id 5 gives min(5,
    // 2) = 2.
    if (symbol >= 0 && symbol != std::min<int32_t>(id, cells[id].kov))
      return "a b-symbol that is neither its class's id nor the row after it";
    if (size > 1) shared += size;
  }
  // Without bal_oldalon the shared bits go unchecked.
  for (int32_t r = 0; r < rows && o.bal_oldalon; ++r) {
    if (bit_eleme(o.kozos_sorok, size_t(r)) != (sizes[size_t(cells[r].osztaly)] > 1))
      return "a row's shared bit is wrong";
  }
  if (o.osztalyszam != classes) return "the number of classes is wrong";
  if (o.kozos != shared) return "the number of rows in shared classes is wrong";
  return "";
}

// The templates are defined only here, so a new cell type needs its own instantiations to link.
template void osztalyoz(oszlopallapot&, apro_sejt*, int32_t);
template void osztalyoz(oszlopallapot&, keskeny_sejt*, int32_t);
template void osztalyoz(oszlopallapot&, szeles_sejt*, int32_t);
template bool kisebb(const apro_sejt*, int32_t, int32_t);
template bool kisebb(const keskeny_sejt*, int32_t, int32_t);
template bool kisebb(const szeles_sejt*, int32_t, int32_t);
template void frissit(oszlopallapot&, const apro_sejt*, int32_t);
template void frissit(oszlopallapot&, const keskeny_sejt*, int32_t);
template void frissit(oszlopallapot&, const szeles_sejt*, int32_t);
template std::string oszlop_hibaja(const oszlopallapot&, const apro_sejt*, int32_t, bool);
template std::string oszlop_hibaja(const oszlopallapot&, const keskeny_sejt*, int32_t,
                                   bool);
template std::string oszlop_hibaja(const oszlopallapot&, const szeles_sejt*, int32_t,
                                   bool);
