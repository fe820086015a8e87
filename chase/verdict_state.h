// The state of the order-free route (chase/verdict.h); only the chase and
// its tests include it.
//
// A cell that is still its own b-symbol is stored nowhere: a cell costs
// memory only once a merge has made it an a-cell or put it in a class of
// b-cells with others. Each column keeps its cells that are not alone in
// one of three places, chosen by how many there are:
// - the a-cells by row: as a bit a column (sor_bitek), once they are a 64th (suruseg)
//   of the row's cells, so that a row that turns into a-cells column after
//   column walks its own words in order; before that, as a sorted list of
//   the row's a-columns (sor_a), the row's sub-schema at the start;
// and the cells in b-classes of two rows or more by column:
// - the cells in classes, as a class a row (tomor), once a column's shared
//   cells fill a 64th (suruseg) of its rows;
// - else, in the map of cells (terkep) shared by all columns.
// Class k < oszlopszam is column k's a-class; the others are b-classes, each
// of one column, made by a merge of two lone cells and never made again
// once joined into another (their ids are not reused).
//
// Between operations (iteles_hibaja checks them):
// - each row of a live b-class's tagok is in it, and every cell in tomor or
//   the map is in exactly one live b-class of its column; an a-cell is
//   kept by its row alone, and the a-class has no tagok; a_db counts it;
// - hiany[r] counts row r's cells that are not a; teljes is a row whose
//   count is 0, or one complete once the sinks are decided (below), or -1;
// - in a column with dependencies X->A whose left side is that column
//   alone, every two rows of a class agree in A, or a merge that makes them
//   agree waits in verem or in the column's varo; for a left side of several columns,
//   every row whose cells there are all in classes has, on its key's probe path, an entry
//   of a row in the same classes (itself, or one whose A-cells it will share once verem
//   is empty); and every row in the same classes as an entry's row will share that row's
//   A-cells (an entry made before the merge under way by a row it moved is passed over
//   until the merge has looked up every row it moved).
// A merge moves the rows of the smaller class (every row of a b-class
// joined to the a-class), so that no row moves more than log2(rows) times
// between b-classes in a column, and a cell becomes an a-cell once.
//
// A column on no left side (a sink) is read by no dependency, so its
// merges change no other column: the work list leaves its cells as the
// input has them (its dependencies are kept apart, in nyelok), and once
// the other columns are at their fixpoint the sinks are decided from it
// (chase/verdict_sinks.cc): the rows a in every other column agree on
// every left side, so they share one class in each sink with
// dependencies, which is the a-class exactly when a row a in the sink from
// the start is a on a whole left side of it, or it has an empty left side
// and an a-cell (while such a row exists, the other columns have no b-class
// at the fixpoint). Hence:
// - a column's nyeloje is -1 when it is on a left side, -2 for a sink that no
//   dependency reaches, else its index in nyelok; a sink has no b-class
//   and its a-cells are the input's;
// - each dependency X->C (C not in X) with C a sink is kept with C in
//   nyelok (ures, egyesek or tobbesek), its left side once; every other one
//   is in jobbak, ures_jobbak or a baloldal, and no baloldal serves sinks
//   alone;
// - dontes of a sink is 1 when the rows a in every other column are a in
//   it at the fixpoint, 0 when not, -1 while undecided; teljes is a row
//   whose cells not a are all in sinks decided 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chase/bits.h"
#include "chase/chase.h"
#include "chase/lists.h"

// A slot of the map of cells: (column << 32 | row) and the cell's class;
// kulcs ~0: free.
struct terkephely {
  uint64_t kulcs;
  int32_t osztaly;
};

// The map of the cells not alone of the columns without tomor: open
// addressing, half full at most.
struct sejtterkep {
  std::vector<terkephely> helyek;
  size_t foglalt = 0;
  int bitek = 0;  // log2 of the slots
};

// A class of cells of one column: its rows, while it lives.
struct osztalyrekord {
  int32_t oszlop = -1;
  bool el = true;
  std::vector<int32_t> tagok;
};

// What a column keeps of its cells that are not alone.
struct oszlopresz {
  std::vector<int32_t> tomor;       // [row]: the cell's b-class, or -1
  int32_t a_db = 0;                 // rows of the a-class
  int32_t a_elso = -1;              // the row that joined the a-class last, or -1
  int32_t kozos = 0;                // cells in b-classes of two rows or more
  std::vector<int32_t> osztalyai;   // the b-classes made in it, live or not
  std::vector<int32_t> jobbak;      // A of each X->A with X this column alone
  std::vector<int32_t> baloldalai;  // the left sides of several columns with it
  // The merges of the column whose right-hand merges wait (with two
  // right-hand columns or more): a row of the class that stayed and one of
  // the class that moved.
  std::vector<std::pair<int32_t, int32_t>> varo;
  bool varakozik = false;  // listed in iteles::varo_oszlopok
  int32_t nyeloje = -1;    // see above (in the room the flag leaves)
};

// A slot of a left side's table: the key's print, the merge during which
// it was made, and a row (-1: free).
struct csoporthely {
  uint64_t lenyomat;
  uint64_t ido;
  int32_t sor;
};

// A left side of several columns, shared by the dependencies that have it:
// its columns, each once, their right-hand columns, each once, and its
// table from keys to rows.
struct baloldal {
  std::vector<int32_t> oszlopok;
  std::vector<int32_t> jobbak;
  std::vector<csoporthely> helyek;
  size_t foglalt = 0;
};

// A sink with dependencies into it: their left sides, each once, by how
// many columns they have.
struct nyelo {
  int32_t oszlop = -1;
  bool ures = false;                           // ->C, an empty left side
  std::vector<int32_t> egyesek;                // c of each c->C
  std::vector<std::vector<int32_t>> tobbesek;  // X of each X->C of several columns
  int8_t dontes = -1;                          // see above
};

// A merge to make: the cells of rows x and y in column oszlop.
struct egyesites {
  int32_t oszlop, x, y;
};

struct iteles {
  int32_t sorok = 0, oszlopszam = 0;
  std::vector<oszlopresz> oszlopok;
  std::vector<osztalyrekord> osztalyok;
  sejtterkep terkep;
  std::vector<baloldal> baloldalak;
  std::vector<int32_t> ures_jobbak;  // A of each ->A, an empty left side
  std::vector<nyelo> nyelok;
  std::vector<std::vector<uint64_t>> sor_bitek;  // [row][column / 64], or none
  std::vector<std::vector<int32_t>> sor_a;       // [row]: its a-columns, until bits
  size_t szavak = 0;                             // words of a bit a column
  std::vector<int32_t> hiany;                    // [row]: cells not a
  int32_t teljes = -1;
  std::vector<egyesites> verem;  // the merges waiting
  // The columns whose merges wait to be carried into their right-hand
  // columns, by the log2 of how many those are (a column of one goes
  // straight to verem): the fewest first, so that a column that fans out
  // widely gathers its moves and carries them over a right-hand column at
  // a time.
  std::vector<std::vector<int32_t>> varo_oszlopok;
  std::vector<int32_t> mozgott;    // the rows the merge under way moved
  uint64_t tetel = 0;              // merges begun
  std::vector<uint64_t> mozgatva;  // [row]: the merge that last moved it; none once run
  uint64_t mag = 1;                // what places keys and cells in tables
  int kulcs_bitek = -1;            // bits of a key's print kept; -1: all
  int suruseg = 64;                // see beallitas::suruseg
  listak kezdo;                    // each column's a-cells in the input, until run
  // The first merges to make, in file order: (column, A) for a dependency
  // of one column, (-1, A) of none, (-2 - i) of left side i of several.
  std::vector<egyesites> kezdo_lepesek;
};

// Mixes the bits of x, for the places in the tables.
inline uint64_t kever(uint64_t x) {
  x ^= x >> 31;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 32;
  return x;
}

// The first slot to try for a map key ((column << 32 | row)).
inline size_t terkephelye(const iteles& d, uint64_t key) {
  return size_t((kever(key) * d.mag) >> (64 - d.terkep.bitek));
}

// Builds the state of m's chase in d, its merges not yet made (kezd), and
// makes them, those of the initial tableau first, until nothing is left to
// merge or a row is complete (futtat).
void kezd(iteles& d, const modell& m, const beallitas& b);
void futtat(iteles& d);
// Decides the sinks (dontes) from the fixpoint of the other columns, and
// notes a complete row in teljes; with nothing waiting and no row complete
// yet, the input's a-cells still in kezdo (chase/verdict_sinks.cc).
void nyelokrol(iteles& d);
// Whether row r's cell of column c is an a-cell.
inline bool a_e(const iteles& d, int32_t c, int32_t r) {
  const std::vector<uint64_t>& bits = d.sor_bitek[size_t(r)];
  if (!bits.empty()) return bit_eleme(bits.data(), size_t(c));
  const std::vector<int32_t>& list = d.sor_a[size_t(r)];
  return std::binary_search(list.begin(), list.end(), c);
}

// The class of row r's cell in column c, or -1 when the cell is alone.
int32_t osztalya(const iteles& d, int32_t c, int32_t r);
// Row r's key for left side l, false when one of its cells there is alone:
// a hash of its classes, cut to kulcs_bitek bits when that is set.
bool lenyomata(const iteles& d, const baloldal& l, int32_t r, uint64_t& print);
// Whether rows r and q are in the same classes on left side l.
bool egyutt(const iteles& d, const baloldal& l, int32_t r, int32_t q);
// The first slot to try for a key's print in l's table.
size_t csoporthelye(const iteles& d, const baloldal& l, uint64_t print);
// What is wrong with d's invariants, or "" when they hold; with the work
// list empty, also whether the rows that agree on a dependency's left side
// agree on its right side (unless a row is complete).
std::string iteles_hibaja(const iteles& d, const modell& m);
