// A minimal cover: an equivalent list of dependencies with one right-hand
// column each, no member that follows from the others and no left-hand
// column that can go.
#pragma once

#include <cstdint>
#include <vector>

#include "check/closure.h"
#include "check/rules.h"

// The minimal cover of f, which must be lenyeg() of the model's list: left
// sides are reduced first, each column in column order, then the members
// that follow from the rest are removed in order; fedes keeps the order of
// f. e is an engine of a list equivalent to f. Returns 0, or 1 when the work passed
// keret; fedes is then incomplete.
int minimalis_fedes(const szabalyok& f, lezaro& e, uint64_t keret, szabalyok& fedes);

// f without the members that follow from the rest, each tested in turn
// (from the first, or from the last when hatulrol) against the members
// still kept: out keeps f's order. The closures' work is added to munka.
// Returns 0, or 1 when it passed keret (out empty).
int nem_kovetkezok(const szabalyok& f, size_t oszlopszam, uint64_t keret, uint64_t& munka,
                   szabalyok& out, bool hatulrol);
