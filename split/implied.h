// Foreign keys that follow from others: part a's foreign key on columns K'
// to part c holds whenever a's foreign key on columns K (K' among them) to
// part b and b's on K' to c hold, as a's values of K are all in b, so a's
// values of K' are among b's, all in c. The columns of a foreign key hold
// no NULL (it references a key without one, and a part's column holds a
// NULL only when the source's does), so no row escapes either premise. The
// engine need check only the others.
#pragma once

#include <vector>

#include "split/split.h"

// For each part of f, for each of its foreign keys, whether it follows from
// two foreign keys that are not marked so themselves: checking the unmarked
// ones checks them all.
std::vector<std::vector<bool>> kovetkezo_idegenek(const felosztas& f);
