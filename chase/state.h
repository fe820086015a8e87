// The chase's state between passes; only the chase and its tests include it.
//
// The cells of each column fall into classes, one per symbol, and every
// change of the chase joins two classes of one column. A dependency is
// applied by joining, in its right-hand column, the classes of rows that
// agree on its left side; applied again, it looks only at the rows that
// moved in a left-hand column since its last application, since two rows
// that come to agree on a left side do so because one of them moved. A pass
// visits only the dependencies that such a move concerns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "chase/chase.h"
#include "chase/groups.h"
#include "input/bits.h"

// A row that an application of a dependency moved into another class of
// some column. The application's number is kept as its distance from the
// log's alap: a log spans two passes at most, fewer applications than 32
// bits can count.
struct atiras {
  uint32_t ido;
  int32_t sor;
};

// The classes of one column's cells. A class is known by one of its rows,
// its id. The column's sejt cells are kept apart from it (see sejttar);
// between operations these hold (for cell r = {osztaly[r], kov[r]}):
// - osztaly[r] is the id of r's class, and osztaly[id] == id. A join keeps
//   the id of the larger class, so an id stays its class's id while the
//   class lives; the id of a class that was joined into another is never an
//   id again.
// - kov links the rows of each class into a ring: from the id, the ring
//   comes back to it after exactly the rows of the class.
// - jelek[id] is the symbol of class id (-1 for the a-symbol, else a row);
//   no two classes carry one symbol. a_osztaly is the id of the class with
//   the a-symbol, -1 if none. The b-symbol k is the lowest row of its
//   class, as a join takes the lower of two b-symbols and each row starts
//   with its own; and k is the class's id or the row after it in the ring,
//   so that a join finds it there (min(id, kov[id])) without reading tabla.
//   A join writes the cells of the rows it moves; the other cells of a class
//   whose symbol changed lag behind it during a pass (allapot::atnevezett
//   lists it), and frissit brings them up to date at its end.
// - osztalyszam counts the classes; kozos counts the rows in classes of two
//   rows or more. In a column on some dependency's left side, kozos_sorok
//   has the bit of each such row set; classes only grow, so a bit once set
//   stays set.
// - naplo lists the rows moved into another class, by application, oldest
//   first, each numbered from alap; levagva is the last application whose
//   moves were dropped from it (0: none). A row whose class grew from one
//   row to two is listed too, since it can agree with another row from then
//   on. Only a column on some dependency's left side keeps a log: the log
//   is there for the dependencies to read.
//
// The first cache line holds what a join reads of its column, and what an
// application reads of a left-hand column where nothing moved since its
// last one; the log comes after.
struct alignas(64) oszlopallapot {
  int32_t osztalyszam = 0;
  int32_t kozos = 0;
  int32_t a_osztaly = -1;
  // This pass: whether the column changed at all.
  bool valtozott = false;
  bool naplozott = false;           // listed among the columns with a log
  bool bal_oldalon = false;         // on the left side of a dependency that can act
  int32_t* jelek = nullptr;         // the column's cells in tabla
  uint64_t* kozos_sorok = nullptr;  // [row / 64]
  uint64_t levagva = 0;
  uint64_t olvasva = 0;  // the application that last read the log
  // The last application that moved a row here, and its pass and
  // dependency, for finding the dependencies that the move concerns.
  uint64_t mozgott = 0;
  int32_t mozgott_menet = -1;
  int32_t mozgott_fugg = -1;
  std::vector<atiras> naplo;
  uint64_t alap = 0;
  // Moves logged ever, and before this pass: a dependency runs once a pass,
  // so the moves of this pass are all new to it, dropped or not.
  uint64_t naplozva = 0;
  uint64_t menet_elott = 0;
};

// What the chase keeps of one dependency.
struct fuggallapot {
  uint64_t alkalmazva;  // the number of its last application, 0: none yet
  int32_t jobb;         // its right-hand column, -1 once it can change nothing
  // Its kepviselet in csoportok.kepviseletek, for a left side of several
  // columns: -1 none yet, -2 none for want of room in the budget.
  int32_t csoportjai;
};

// The cells of every column, one column after another, in a type that
// numbers the tableau's rows; and the left-hand columns' cells of the
// application under way.
template <class C>
struct sejttar {
  std::vector<C> cellak;  // [column * rows + row]
  std::vector<const C*> bal;
};

struct allapot {
  allapot() = default;
  allapot(const allapot&) = delete;  // the columns point into it
  allapot& operator=(const allapot&) = delete;

  modell* m = nullptr;  // the model chased; it outlives the state
  int32_t sorok = 0;
  std::vector<oszlopallapot> oszlop;
  // The cells, in the narrowest type that numbers the rows (sejtbajt bytes
  // an id); the others are empty.
  int sejtbajt = 4;
  sejttar<apro_sejt> apro_tar;
  sejttar<keskeny_sejt> keskeny_tar;
  sejttar<szeles_sejt> szeles_tar;
  std::vector<uint64_t> kozos_tar;
  size_t szavak = 0;  // 64-bit words for a bit of each row

  // Dependency f: fuggok[f], and its bit in esedekes, set while a row has
  // moved in a left-hand column since its last application (or it never
  // ran).
  std::vector<fuggallapot> fuggok;
  bitkeszlet esedekes;
  // [column]: the dependencies with the column on their left side, in file
  // order: hasznalok[hasznalok_kezdet[c] .. hasznalok_kezdet[c + 1]). The
  // first pass needs no such list, since every dependency is due in it;
  // the room is taken at the start and filled when a second pass comes.
  std::vector<uint32_t> hasznalok_kezdet;
  std::unique_ptr<int32_t[]> hasznalok;
  bool hasznalok_kesz = false;
  uint64_t ido = 0;  // applications so far

  std::vector<int32_t> hiany;   // [row]: cells not a
  int32_t teljes = 0;           // rows with an a-cell in every column
  std::vector<uint64_t> latva;  // [row]: the application that last looked at it

  struct csoportok csoportok;
  size_t naplo_korlat = 0;  // the moves a column's log may hold

  int menetek = 0;
  bool valtozott = false;
  std::vector<int32_t> valtozott_oszlopok;  // this pass
  // This pass: the classes whose symbol changed, as column << 32 | id, each
  // once (its bit in atnevezve, [column * rows + id]); all their cells are
  // written at its end.
  std::vector<uint64_t> atnevezett;
  std::vector<uint64_t> atnevezve;
  std::vector<int32_t> naplos_oszlopok;  // columns whose log is not empty

  // The application under way: its dependency, where merges go, and where
  // its left-hand logs' new moves start (its left-hand columns' cells are in
  // sejttar::bal).
  int32_t most = -1;
  std::vector<osszevonas>* osszevonasok = nullptr;
  std::vector<const atiras*> uj_atirasok;  // where each left-hand log's new moves start
};

// The cells of type C of a state, const or not.
template <class C, class S>
inline auto& tarja(S& s) {
  if constexpr (std::is_same_v<C, apro_sejt>) {
    return s.apro_tar;
  } else if constexpr (std::is_same_v<C, keskeny_sejt>) {
    return s.keskeny_tar;
  } else {
    return s.szeles_tar;
  }
}

// Column c's cells, [row].
template <class C, class S>
inline auto* oszlop_cellai(S& s, int32_t c) {
  return tarja<C>(s).cellak.data() + size_t(c) * size_t(s.sorok);
}

// Column operations (column.cc); cells are the column's.
// Puts the rows of a column into classes by the symbols in jelek, where
// each b-symbol is the lowest row that carries it, as in every tableau the
// model builds and the chase leaves.
template <class C>
void osztalyoz(oszlopallapot& o, C* cells, int32_t rows);
// Whether class a has fewer rows than class b, in time proportional to the
// smaller.
template <class C>
bool kisebb(const C* cells, int32_t a, int32_t b);
// Logs that row moved in the column by application ido: in place while
// there is room, else through naplot_bovit.
void naplot_bovit(oszlopallapot& o, uint64_t ido, int32_t row, size_t limit);
inline void naploz(oszlopallapot& o, uint64_t ido, int32_t row, size_t limit) {
  ++o.naplozva;
  // Room is only ever reserved up to the limit: a log with room is below it.
  if (!o.naplo.empty() && o.naplo.size() < o.naplo.capacity()) {
    o.naplo.push_back(atiras{uint32_t(ido - o.alap), row});
  } else {
    naplot_bovit(o, ido, row, limit);
  }
}
// The first move of the log after application since.
const atiras* ujak(const oszlopallapot& o, uint64_t since);
// Writes the symbol of class id to all its cells.
template <class C>
void frissit(oszlopallapot& o, const C* cells, int32_t id);
// Forgets the moves of applications up to seen.
void elfelejt(oszlopallapot& o, uint64_t seen);
// What is wrong with the column's invariants, or "" when they hold; after
// frissit, also with cells that lag behind their class's symbol.
template <class C>
std::string oszlop_hibaja(const oszlopallapot& o, const C* cells, int32_t rows,
                          bool frissitve);

// Joins, in column c, the classes of rows x and y, under the lower symbol
// (join.cc).
template <class C>
void egyesit(allapot& s, int32_t c, int32_t x, int32_t y);

// Fills hasznalok, and makes due each dependency that a move since its
// application in the first pass concerns (chase.cc).
void hasznalokat_epit(allapot& s);

// What is wrong with the state's invariants, or "" when they hold: every
// column's, the counts of a-cells, and that each dependency that a move
// concerns is due. For tests, between passes.
std::string ellenoriz(const allapot& s);
