// Dependencies as the checks see them: X->A with X a set, written as its
// columns in column order, each once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/bitset.h"
#include "input/model.h"

// A list of dependencies, the left side of member k being
// bal[kezdet[k] .. kezdet[k + 1]).
struct szabalyok {
  std::vector<uint32_t> kezdet{0};
  std::vector<int32_t> bal;
  std::vector<int32_t> jobb;
};

inline size_t darab(const szabalyok& f) {
  return f.jobb.size();
}
inline oszlopsor bal(const szabalyok& f, size_t k) {
  const int32_t* first = f.bal.data();
  return oszlopsor{first + f.kezdet[k], first + f.kezdet[k + 1]};
}

// Appends X->A; X must be in column order, each column once.
void hozzaad(szabalyok& f, oszlopsor x, int32_t a);
void hozzaad(szabalyok& f, const std::vector<int32_t>& x, int32_t a);

// The model's dependencies in model order, one member per fuggosegek entry.
szabalyok modell_szabalyai(const modell& m);

// The members of f that are not trivial (A in X), each once, in the order of
// their first occurrence.
szabalyok lenyeg(const szabalyok& f);

// Multivalued dependencies as sets: member k is bal[k] ->> jobb[k].
struct tobbsor {
  std::vector<halmaz> bal, jobb;
};
