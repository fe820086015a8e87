// The model of one decomposition problem: the attributes, the sub-schemas,
// the functional dependencies and the tableau. It lives at program scope for
// the whole run; beolvas fills it, the chase changes cell contents only.
#pragma once

#include <cstdint>
#include <map>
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

// A functional dependency with a single attribute on its right side.
struct fugg {
  std::string jobb;
  std::vector<std::string> bal;
};

using tablazat = std::map<std::string, std::vector<elem>>;

// Created in this order and released in the reverse order at exit.
extern std::vector<std::string> oszlopok;
extern std::vector<std::vector<std::string>> relaciok;
extern std::vector<fugg> fuggosegek;
extern tablazat tabla;

// Why the last failed beolvas failed: "PATH:LINE: reason", for standard error.
extern std::string hiba;

// Two cells carry the same symbol when their letters and row subscripts agree.
inline bool azonos(const elem& x, const elem& y) {
  return x.jel == y.jel && x.sor == y.sor;
}

// Empties the model, so that one process can read more than one input.
void urit();
