// Joining two classes of a column, and what a join sets going: the rows it
// moves are logged, the dependencies with the column on their left side
// become due, and cells that turn into a-cells are counted.
#include <algorithm>
#include <cassert>

#include "chase/state.h"

namespace {

// Lists column c among the columns with a log.
void naplosnak(allapot& s, int32_t c) {
  oszlopallapot& o = s.oszlop[c];
  if (!o.naplozott) {
    o.naplozott = true;
    s.naplos_oszlopok.push_back(c);
  }
}

// Makes due the dependencies that a move in column c concerns, once per
// application. A dependency at or before the one applying now runs again in
// the next pass, a later one in this pass. The first move in a pass makes
// every user of the column due; a later one only those that have run since
// the previous move. In the first pass every dependency is due anyway; the
// moves are only noted, and hasznalokat_epit finds the dependencies due
// for the second.
void utemez(allapot& s, int32_t c) {
  oszlopallapot& o = s.oszlop[c];
  if (!o.bal_oldalon || o.mozgasok.mozgott == s.ido) return;
  if (s.hasznalok_kesz) {
    const int32_t* first = s.hasznalok.tagok.data() + s.hasznalok.kezdet[size_t(c)];
    const int32_t* last = s.hasznalok.tagok.data() + s.hasznalok.kezdet[size_t(c) + 1];
    if (o.mozgasok.mozgott_menet == s.menetek) {
      first = std::lower_bound(first, last, o.mozgasok.mozgott_fugg);
      last = std::upper_bound(first, last, s.most.fugg);
    }
    for (; first != last; ++first) bit_be(s.esedekes, *first);
  }
  o.mozgasok.mozgott = s.ido;
  o.mozgasok.mozgott_menet = s.menetek;
  o.mozgasok.mozgott_fugg = s.most.fugg;
}

// The rows of class id, whose cells turn into a-cells, lack one b-cell less.
template <class C>
void a_lesz(allapot& s, const oszlopallapot& o, const C* cells, int32_t id) {
  if (id == o.a_osztaly) return;
  int32_t row = id;
  do {
    if (--s.hiany[row] == 0) ++s.teljes_sorok;
    row = cells[row].kov;
  } while (row != id);
}

// Lists class id of column c among the classes renamed in this pass.
void atnevez(allapot& s, int32_t c, int32_t id) {
  const size_t bit = size_t(c) * size_t(s.sorok) + size_t(id);
  if (bit_eleme(s.menet.atnevezve.data(), bit)) return;
  bit_be(s.menet.atnevezve.data(), bit);
  s.menet.atnevezett.push_back(uint64_t(c) << 32 | uint32_t(id));
}

// The symbol of class id: -1 for the a-class, else its lowest row, which is
// the id or the row after it in the ring; tabla is not read.
template <class C>
int32_t jele(const oszlopallapot& o, const C* cells, int32_t id) {
  if (id == o.a_osztaly) return -1;
  return std::min<int32_t>(id, cells[id].kov);
}

// Makes one ring of the rings of classes big and small (whose last row is
// last), with symbol after big when it is neither big nor -1.
template <class C>
void ringbe(C* cells, int32_t big, int32_t small, int32_t last, int32_t symbol) {
  using I = decltype(C::kov);
  const int32_t next = cells[big].kov;
  if (symbol == small) {  // small, then its ring, after big
    cells[last].kov = I(next);
    cells[big].kov = I(small);
  } else if (symbol == next && next != big) {  // small's ring after next
    std::swap(cells[next].kov, cells[small].kov);
  } else {  // the rest of small's ring, then small, after big
    std::swap(cells[big].kov, cells[small].kov);
  }
  assert(symbol < 0 || symbol == big || symbol == int32_t(cells[big].kov));
}

elem cellaja(int32_t c, int32_t symbol) {
  return elem{symbol < 0 ? 'a' : 'b', symbol, c};
}

}  // namespace

// The rows of the smaller class move, so no row moves more than log2(rows)
// times in a column. The two rings become one so that a b-class's lowest
// row stays its id or the row after it.
template <class C>
void egyesit(allapot& s, int32_t c, int32_t x, int32_t y) {
  oszlopallapot& o = s.oszlop[c];
  C* const cells = oszlop_cellai<C>(s, c);
  int32_t big = cells[x].osztaly, small = cells[y].osztaly;
  if (big == small) return;
  assert(cells[big].osztaly == big && cells[small].osztaly == small && o.osztalyszam > 1);
  const int32_t before_x = jele(o, cells, big), before_y = jele(o, cells, small);
  assert(before_x != before_y);
  const int32_t symbol = std::min(before_x, before_y);
  const bool swapped = kisebb(cells, big, small);
  if (swapped) std::swap(big, small);
  const int32_t big_before = swapped ? before_y : before_x;
  const bool big_alone = cells[big].kov == big, small_alone = cells[small].kov == small;
  if (symbol < 0) {
    a_lesz(s, o, cells, big);
    a_lesz(s, o, cells, small);
  }
  if (big_before != symbol) atnevez(s, c, big);
  // The moved rows are logged, and the rows that come to share a class
  // marked, where a dependency reads them: in a column on some left side.
  const bool read = o.bal_oldalon;
  int32_t row = small, last = small;
  do {
    cells[row].osztaly = decltype(C::osztaly)(big);
    o.jelek[row] = symbol;
    if (read) naploz(o.mozgasok, s.ido, row, s.naplo_korlat);
    last = row;
    row = cells[row].kov;
  } while (row != small);
  if (big_alone && read) naploz(o.mozgasok, s.ido, big, s.naplo_korlat);
  if (read) naplosnak(s, c);
  ringbe(cells, big, small, last, symbol);
  o.kozos += int32_t(big_alone) + int32_t(small_alone);
  assert(o.kozos <= s.sorok);
  // Only a row's first join sets its bit: most joins leave the words unread.
  if (big_alone && read) bit_be(o.kozos_sorok, big);
  if (small_alone && read) bit_be(o.kozos_sorok, small);
  --o.osztalyszam;
  if (big_before != symbol) o.jelek[big] = symbol;
  if (symbol < 0) o.a_osztaly = big;
  if (!o.valtozott) {
    o.valtozott = true;
    s.menet.valtozott_oszlopok.push_back(c);
  }
  s.menet.valtozott = true;
  utemez(s, c);
  if (s.menet.osszevonasok) {
    const bool x_first = x < y;
    s.menet.osszevonasok->push_back(
        osszevonas{s.most.fugg, std::min(x, y), std::max(x, y), c,
                   cellaja(c, x_first ? before_x : before_y),
                   cellaja(c, x_first ? before_y : before_x), cellaja(c, symbol)});
  }
}

template void egyesit<apro_sejt>(allapot&, int32_t, int32_t, int32_t);
template void egyesit<keskeny_sejt>(allapot&, int32_t, int32_t, int32_t);
template void egyesit<szeles_sejt>(allapot&, int32_t, int32_t, int32_t);
