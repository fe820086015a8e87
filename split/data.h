// The design laid on the data: each column's type, each part's distinct
// projection, its keys checked on the rows (the primary key: the first that
// holds and has no NULL), the foreign keys between the parts, and the
// dependencies the data break.
#pragma once

#include <vector>

#include "split/split.h"

// Fills f's types, the parts' rows, keys and foreign keys, and f.sertesek
// from the dependencies given (source columns), for f.t with its values
// kept and f.reszek from reszeket_tervez. hash_bitek: the grouping's test
// setting (project.h).
void adatokra(felosztas& f, const std::vector<sertes>& fuggosegek, int hash_bitek = 64);
