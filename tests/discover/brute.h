// Functional dependencies and keys of a small table by their definitions,
// over every left side, as the search's yardstick.
#pragma once

#include <cstdint>
#include <vector>

#include "discover/search.h"

// A table of values, any negative one null.
using ertektabla = std::vector<std::vector<int>>;

struct definicio_szerint {
  std::vector<lelet> leletek;          // in the search's order
  std::vector<oszlopkeszlet> kulcsok;  // in the search's order
};

// The least rows to delete for x -> a to hold: in each group of rows equal
// on x, all but the most rows with one value of a.
uint64_t torlendo(const ertektabla& t, const oszlopkeszlet& x, int a, bool null_kulon);
// The same for every right side at once, nulls equal.
std::vector<uint64_t> torlendok(const ertektabla& t, const oszlopkeszlet& x);

// Every minimal dependency whose rows to delete are within e, and every
// minimal set of columns on which no two different rows agree, with left
// sides of at most max_bal columns (-1: any).
definicio_szerint definicio(const ertektabla& t, int oszlopszam, const tures& e,
                            bool null_kulon, int max_bal);

// The values of a table read as adattabla: its codes (null has one).
ertektabla kodtabla(const std::vector<int32_t>& kodok, size_t sorok, size_t oszlopszam);
