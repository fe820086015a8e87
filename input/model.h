// The model of one decomposition problem: the attributes, the sub-schemas,
// the functional dependencies and the tableau. The reader fills one, the
// chase changes its cell contents only.
//
// Names are stored once, in oszlopok; everything else refers to an
// attribute by its column, its index in the sorted oszlopok.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One tableau cell. jel is 'a' for the distinguished symbol of its column and
// 'b' otherwise; sor is the row whose symbol a b-cell carries, -1 for 'a';
// oszlop is the index of the cell's attribute in the sorted oszlopok.
struct elem {
  char jel;
  int32_t sor;
  int32_t oszlop;
};

// A run of columns in a shared array, for iterating with a range for.
struct oszlopsor {
  const int32_t* eleje;
  const int32_t* vege_;
  const int32_t* begin() const { return eleje; }
  const int32_t* end() const { return vege_; }
  size_t size() const { return size_t(vege_ - eleje); }
  int32_t operator[](size_t i) const { return eleje[i]; }
};

// A functional dependency with a single attribute on its right side: jobb is
// its column; bal its left-hand columns as written, repeats kept, stored as
// the entries bal.kezdet .. bal.kezdet + bal.hossz of balok. Dependencies
// read from one line share their left side.
struct fugg {
  int32_t jobb;
  struct {
    uint32_t kezdet;
    uint32_t hossz;
  } bal;
};

// A multivalued dependency X->>Y: its left and right columns as written,
// repeats kept, runs of the model's tobb_oszlopok. The right side is one set,
// never split into single columns.
struct tobb {
  struct {
    uint32_t kezdet;
    uint32_t hossz;
  } bal, jobb;
};

// The tableau, a symbol per cell, column after column in oszlopok order and
// each column's cells in relaciok order. A symbol is -1 for the a-symbol of
// its column, else the row whose b-symbol the cell carries (the cell's sor):
// jel and oszlop follow from the symbol and the cell's place, so a cell
// takes four bytes. cella() gives a cell as an elem.
struct tablazat {
  int32_t sorok = 0;
  int32_t oszlopszam = 0;
  std::vector<int32_t> jelek;
};

// What the reader noticed in an input that it reads all the same, as a
// user may not have meant it so.
enum class gyanu : int8_t {
  ures_nev,        // an empty name in a sub-schema: a trailing or doubled comma
  nyil_a_semaban,  // a sub-schema line holding "->": the empty line before
                   // the dependencies forgotten
  nincs_sema,      // no sub-schema at all: an empty input
  vezerlo,         // a name holding a control character (vezerlot_tartalmaz)
  nem_utf8,        // a name that is not well-formed UTF-8
};

// One kind of warning, at the first line that has it: nev is the name it
// is about (the empty name, the name holding "->", the name with the
// control character or the bytes), empty for nincs_sema; sor is the line,
// from 1, 0 for the input as a whole; tovabbi counts the later lines with a
// warning of this kind, which are not listed one by one.
struct figyelmeztetes {
  gyanu fajta;
  int sor = 0;
  std::string nev;
  size_t tovabbi = 0;
};

// One decomposition problem: its attributes, sub-schemas, dependencies and
// tableau. A value: whoever reads one owns it, and hands it to the chase,
// the checks and the writers that work on it.
struct modell {
  std::vector<std::string> oszlopok;           // the names, sorted
  std::vector<std::vector<int32_t>> relaciok;  // each row's columns as written
  std::vector<fugg> fuggosegek;
  std::vector<int32_t> balok;  // the left sides of fuggosegek, one after another
  // The multivalued dependencies in input order, read only when asked for;
  // their columns one side after another.
  std::vector<tobb> tobbek;
  std::vector<int32_t> tobb_oszlopok;
  tablazat tabla;
  // What the reader noticed, one entry a kind, by the line of its first
  // occurrence.
  std::vector<figyelmeztetes> figyelmeztetesek;
};

// The left-hand columns of d, a dependency of m, as written.
inline oszlopsor bal(const modell& m, const fugg& d) {
  const int32_t* first = m.balok.data() + d.bal.kezdet;
  return oszlopsor{first, first + d.bal.hossz};
}

// The columns of the left and the right side of t, a multivalued
// dependency of m, as written.
inline oszlopsor tobb_bal(const modell& m, const tobb& t) {
  const int32_t* first = m.tobb_oszlopok.data() + t.bal.kezdet;
  return oszlopsor{first, first + t.bal.hossz};
}
inline oszlopsor tobb_jobb(const modell& m, const tobb& t) {
  const int32_t* first = m.tobb_oszlopok.data() + t.jobb.kezdet;
  return oszlopsor{first, first + t.jobb.hossz};
}

// The columns of a run in column order, each once: a side of a dependency
// as a set.
std::vector<int32_t> oszlophalmaz(oszlopsor columns);

// The cells of column c, one per row.
inline int32_t* oszlop_jelei(tablazat& t, int32_t c) {
  return t.jelek.data() + size_t(c) * size_t(t.sorok);
}
inline const int32_t* oszlop_jelei(const tablazat& t, int32_t c) {
  return t.jelek.data() + size_t(c) * size_t(t.sorok);
}

// The cell of row r in column c of t.
inline elem cella(const tablazat& t, int32_t c, int32_t r) {
  const int32_t symbol = oszlop_jelei(t, c)[r];
  return elem{symbol < 0 ? 'a' : 'b', symbol, c};
}

// The numbers 0 .. n - 1: all the columns, or all the rows, of a model, for
// the writers, which list some of them and at times all of them.
std::vector<int32_t> sorszamok(size_t n);

// Builds the initial tableau of m's columns and rows in m.tabla. Returns 0,
// or 1 with hiba set by nem_fer_el when it cannot be allocated; the tableau
// is empty then.
int tablat_epit(modell& m, std::string& hiba);

// Whether bytes can be asked of the allocator at all: false when they exceed
// the machine's memory, so that a request that could only end with the
// process killed is refused at once.
bool elfer(size_t bytes);
// Sets hiba to "a tabla nem fer el a memoriaban: R sor x C oszlop" for m's
// size, and returns 1.
int nem_fer_el(const modell& m, std::string& hiba);
