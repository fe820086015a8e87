// The candidates of the search: for each right side A (a column, or the row
// column that stands for "every column"), a family of left sides, kept as a
// prefix tree of their columns in order, all right sides in one tree.
//
// The family of A is, at every moment, the minimal sets that no refutation
// known so far covers (a refutation S of A: S->A fails, so does every subset
// of S): the minimal transversals of the complements of the refutations. A
// new refutation removes the members inside it and puts each one's one-column
// extensions in their place, those that no member is inside (`cafol`).
// Members are never supersets of one another: that makes a member that
// holds a minimal dependency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "discover/columns.h"

struct jeloltfa {
  struct csucs {
    oszlopkeszlet jobb;   // the right sides this node's left side is a member for
    oszlopkeszlet alatt;  // at least those of jobb in its subtree, itself included
    int32_t elso = -1;    // first child; children in column order
    int32_t testver = -1;
    int32_t oszlop = -1;  // the column leading here from the parent
  };
  std::vector<csucs> csucsok;  // csucsok[0] is the root, the empty set
  int oszlopszam = 0;          // the table's columns, the row column not counted
  int max_bal = 255;           // members of more columns are left out
  uint64_t munka = 0;          // nodes visited, for the work limit
};

// A tree whose every right side 0 .. jobbak - 1 has the empty set alone.
void fat_kezd(jeloltfa& fa, int oszlopszam, int jobbak, int max_bal);

// Adds bal as a member for jobb.
void hozzaad(jeloltfa& fa, const oszlopkeszlet& bal, int jobb);
// Whether some member for jobb is a subset of k.
bool van_resze(jeloltfa& fa, const oszlopkeszlet& k, int jobb);
// The right sides bal is a member for.
oszlopkeszlet jobbjai(const jeloltfa& fa, const oszlopkeszlet& bal);

// A refutation: for each right side of jobbak, S->A fails. Removes every
// member inside S for those sides and adds its extensions by one column
// outside S (not the right side itself, nor the row column), each that no
// member is inside, up to max_bal columns.
void cafol(jeloltfa& fa, const oszlopkeszlet& s, const oszlopkeszlet& jobbak);

// The members of exactly meret columns, each left side once, in order.
std::vector<oszlopkeszlet> szint_tagjai(jeloltfa& fa, int meret);
// Whether some member has more than meret columns.
bool van_nagyobb(const jeloltfa& fa, int meret);

// Rebuilds the tree without the nodes that lead to no member.
void tomorit(jeloltfa& fa);

// Whether the tree is well formed: children in column order, alatt holding
// its subtree's right sides, no member for a right side a subset of
// another. Returns an empty text, or what is wrong.
std::string fa_hibaja(const jeloltfa& fa);
