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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "chase/bits.h"
#include "chase/chase.h"
#include "chase/groups.h"
#include "chase/lists.h"
#include "chase/log.h"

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
//   so that a join finds it there (min(id, kov[id])) without reading the
//   tableau. A join writes the cells of the rows it moves; the other cells
//   of a class whose symbol changed lag behind it during a pass (menetnyi
//   lists it), and frissit brings them up to date at its end.
// - osztalyszam counts the classes; kozos counts the rows in classes of two
//   rows or more. In a column on some dependency's left side, kozos_sorok
//   has the bit of each such row set; classes only grow, so a bit once set
//   stays set.
// - mozgasok logs the rows moved into another class (see chase/log.h); a row
//   whose class grew from one row to two is logged too, since it can agree
//   with another row from then on. Only a column on some dependency's left
//   side keeps a log: the log is there for the dependencies to read.
//
// The first cache line holds what a join reads of its column, and what an
// application reads of a left-hand column where nothing moved since its
// last one; the log's entries come after.
struct alignas(64) oszlopallapot {
  int32_t osztalyszam = 0;
  int32_t kozos = 0;
  int32_t a_osztaly = -1;
  bool valtozott = false;           // in this pass
  bool naplozott = false;           // listed among the columns with a log
  bool bal_oldalon = false;         // on the left side of a dependency that can act
  int32_t* jelek = nullptr;         // the column's cells in the tableau
  uint64_t* kozos_sorok = nullptr;  // [row / 64]
  naplo mozgasok;
};
static_assert(std::is_standard_layout_v<oszlopallapot>, "offsetof below");
static_assert(offsetof(oszlopallapot, mozgasok) + offsetof(naplo, bejegyzesek) <= 64,
              "what a quiet left-hand column is read for fits its first cache line");
static_assert(sizeof(apro_sejt) == 2 && sizeof(keskeny_sejt) == 4 &&
                  sizeof(szeles_sejt) == 8,
              "a cache line holds 32, 16 or 8 cells of a column");

// What the chase keeps of one dependency.
struct fuggallapot {
  uint64_t alkalmazva;  // the number of its last application, 0: none yet
  int32_t jobb;         // its right-hand column, -1 once it can change nothing
  // Its kepviselet in csoportok.kepviseletek, for a left side of several
  // columns: -1 none yet, -2 none for want of room in the budget.
  int32_t csoportjai;
};

// The cells of every column, one column after another, in a type that
// numbers the tableau's rows; and, for the application under way, the cells
// of the columns its group keys are made of.
template <class C>
struct sejttar {
  std::vector<C> cellak;  // [column * rows + row]
  std::vector<const C*> bal;
};

// What one pass keeps: whether it changed anything and which columns, the
// classes whose symbol changed (as column << 32 | id, each once, by its bit
// in atnevezve, [column * rows + id]: all their cells are written when the
// pass ends), and where its merges go. menetet_zar empties it at the end of
// the pass, all but valtozott, which tells until the next pass whether the
// last one changed the tableau.
struct menetnyi {
  bool valtozott = false;
  std::vector<int32_t> valtozott_oszlopok;
  std::vector<uint64_t> atnevezett;
  std::vector<uint64_t> atnevezve;
  std::vector<osszevonas>* osszevonasok = nullptr;
};

// What an application of a dependency does, decided before it does
// anything (tervez, in pass.cc): look at nothing, at the rows moved in its
// left-hand columns since it last ran, or at every row that can have a
// group; and where it finds a row's group: the row's class (a left side of
// one column), the dependency's group table, or the scratch table.
enum class tennivalo : uint8_t { semmi, mozgottak, mind };
enum class kereses : uint8_t { osztalyban, sajat_tablaban, karcban };
struct terv {
  int32_t f = -1;
  tennivalo mit = tennivalo::semmi;
  kereses hol = kereses::karcban;
  bool kepviselet_kell = false;     // planned no further: its kepviselet comes first
  int32_t egyetlen = -1;            // the left-hand column, when there is one
  int32_t kepv = -1;                // its kepviselet, as fuggallapot::csoportjai
  size_t jeloltek = 0;              // rows that can have a group, at most
  size_t mozgasok = 0;              // moves to read, when it looks at moved rows
  oszlopsor bal{};                  // the left-hand columns as written
  std::vector<int32_t> oszlopai;    // each once, as written, when it reads logs
  std::vector<const atiras*> ujak;  // where each one's log has moves not seen
  std::vector<uint64_t> bejart;     // [column]: the application that listed it
};

// The application under way: its dependency and its plan (tervezet).
struct alkalmazasnyi {
  int32_t fugg = -1;
  terv tervezet;
};

// The state of one chase, from elokeszit to its last pass.
struct allapot {
  allapot() = default;
  allapot(const allapot&) = delete;  // the columns point into it
  allapot& operator=(const allapot&) = delete;

  modell* m = nullptr;  // the model chased; it outlives the state

  // The tableau's classes. The cells are kept in the narrowest type that
  // numbers the rows (sejtbajt bytes an id); the other two are empty.
  int32_t sorok = 0;
  std::vector<oszlopallapot> oszlop;
  int sejtbajt = 4;
  sejttar<apro_sejt> apro_tar;
  sejttar<keskeny_sejt> keskeny_tar;
  sejttar<szeles_sejt> szeles_tar;
  std::vector<uint64_t> kozos_tar;
  size_t szavak = 0;                     // 64-bit words for a bit of each row
  std::vector<int32_t> hiany;            // [row]: cells not a
  int32_t teljes_sorok = 0;              // rows with an a-cell in every column
  std::vector<int32_t> naplos_oszlopok;  // columns whose log is not empty
  size_t naplo_korlat = 0;               // the moves a column's log may hold

  // The dependencies. Dependency f: fuggok[f], and its bit in esedekes, set
  // while a row has moved in a left-hand column since its last application
  // (or it never ran). hasznalok lists, for column c, the dependencies with
  // the column on their left side, in file order. The first pass needs no
  // such list, since every dependency is due in it; the room is taken at
  // the start and the lists filled when a second pass comes.
  std::vector<fuggallapot> fuggok;
  // The dependencies whose left side names a column more than once
  // (ismetlok, ascending) with their left-hand columns, each once, in the
  // order first written (list i for ismetlok[i]), and how often each is
  // written (ismetlo_szor, in step with the list's members): such a left
  // side costs its applications what its distinct columns cost. The others
  // are read as written, and keep nothing here.
  std::vector<int32_t> ismetlok;
  listak ismetlo_oszlopok;
  std::vector<int32_t> ismetlo_szor;
  bitkeszlet esedekes;
  listak hasznalok;
  bool hasznalok_kesz = false;
  struct csoportok csoportok;
  uint64_t ido = 0;             // applications so far
  std::vector<uint64_t> latva;  // [row]: the application that last looked at it

  int menetek = 0;
  menetnyi menet;      // the pass under way, or the last one
  alkalmazasnyi most;  // the application under way
};

// Dependency f's left-hand columns, each once, in the order first written;
// times, when not null, how often each is written (else once).
inline oszlopsor oszlopai(const allapot& s, int32_t f, const int32_t** times = nullptr) {
  if (times) *times = nullptr;
  const auto at = std::lower_bound(s.ismetlok.begin(), s.ismetlok.end(), f);
  if (at == s.ismetlok.end() || *at != f) return bal(*s.m, s.m->fuggosegek[size_t(f)]);
  const size_t i = size_t(at - s.ismetlok.begin());
  const int32_t* first = s.ismetlo_oszlopok.tagok.data() + s.ismetlo_oszlopok.kezdet[i];
  const int32_t* last =
      s.ismetlo_oszlopok.tagok.data() + s.ismetlo_oszlopok.kezdet[i + 1];
  if (times) *times = s.ismetlo_szor.data() + s.ismetlo_oszlopok.kezdet[i];
  return oszlopsor{first, last};
}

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

// Calls f with a value of the cells' type of a state whose ids take bytes
// bytes: the one place where the width becomes a type.
template <class F>
decltype(auto) sejtenkent(int bytes, F&& f) {
  if (bytes == 1) return f(apro_sejt{});
  if (bytes == 2) return f(keskeny_sejt{});
  return f(szeles_sejt{});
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
// Writes the symbol of class id to all its cells.
template <class C>
void frissit(oszlopallapot& o, const C* cells, int32_t id);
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
