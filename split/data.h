// The design laid on the data: each column's type, each part's distinct
// projection, its keys checked on the rows (the primary key: the first that
// holds and has no NULL), the foreign keys between the parts, and the
// dependencies the data break.
#pragma once

#include <vector>

#include "split/split.h"

// Fills f's types, the parts' rows, keys and foreign keys, and f.sertesek:
// the dependencies of fuggosegek (source columns) that the rows break, in
// the order of their left sides, each with the first two rows that show it.
// fedes, when not empty, is a list equivalent to fuggosegek, checked first:
// when the rows bear it, they bear every dependency. For f.t with its
// values kept and f.reszek from reszeket_tervez. hash_bitek: the grouping's
// test setting (project.h).
void adatokra(felosztas& f, const std::vector<sertes>& fuggosegek,
              const std::vector<sertes>& fedes = {}, int hash_bitek = 64);
