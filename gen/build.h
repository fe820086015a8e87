// The candidates of the search: a first one shaped after the order, and
// small changes to one. Each keeps the exercise well formed (ervenyes) or
// reports that it could not.
#pragma once

#include "gen/exercise.h"
#include "gen/order.h"
#include "gen/random.h"

// A well-formed exercise of the order's size, shaped towards what it asks:
// for a number of passes, a chain of dependencies that the chase can only
// follow one link a pass; for a normal form below BCNF, a sub-schema with
// that form's violation; the rest at random. Returns false when no
// well-formed one was found in a few tries.
bool kiindulas(const rendeles& r, veletlen& v, feladat& f);
// One small change to f: a dependency replaced, two swapped in file order, or
// an attribute put into or taken out of a sub-schema. Returns false, f
// unchanged, when the change would not leave f well formed.
bool valtoztat(veletlen& v, feladat& f);
