// Candidate keys of the schema: minimal sets X with X+ = U.
#pragma once

#include <cstdint>
#include <vector>

#include "check/closure.h"

// The columns on some right side of e's members: no other column can be in
// a closure without being in the set closed.
halmaz jobb_oszlopok(const lezaro& e);

// Shrinks s, whose closure is U, to a key: each column of s in column order
// goes when the rest still has U as closure (only columns of jobbak can).
// False, with s still a superkey, when e's work passed hatar first.
bool szukit(lezaro& e, const halmaz& jobbak, uint64_t hatar, halmaz& s);

// The keys of U under e's list, by the method of Lucchesi and Osborn: for
// each key K and each group X->Y of e with Y meeting K, X u (K - Y) is a
// superkey, and holds a new key when it holds none found so far; when no
// key gives a new one, all are found. Keys are listed by size, then by
// columns. Returns 0, or 1 when the work passed keret: the keys found are
// keys all the same, but there may be more.
int kulcsok(lezaro& e, uint64_t keret, std::vector<halmaz>& out);

// The prime columns: those in some key of keys, a list of sets of
// oszlopszam columns.
halmaz prim_oszlopok(const std::vector<halmaz>& keys, size_t oszlopszam);
