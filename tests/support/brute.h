// The notions of the checks by their definitions, over all subsets, for
// models of a few columns: a yardstick for the check library. Sets are
// masks of columns.
#pragma once

#include <cstdint>
#include <vector>

#include "input/model.h"

using maszk = uint32_t;

struct nyers_fd {
  maszk bal;
  int jobb;
};

// m's dependencies, in model order.
std::vector<nyers_fd> nyers_f(const modell& m);
// m's rows as sets, in model order.
std::vector<maszk> nyers_sorok(const modell& m);
// X+ under f, applying members until none adds anything.
maszk nyers_lezartja(const std::vector<nyers_fd>& f, maszk x);
// The minimal K within r with K+ holding r, in increasing mask order.
std::vector<maszk> nyers_kulcsok(const std::vector<nyers_fd>& f, maszk r);
// Whether X->A follows from the union of the projections of f on the rows,
// the projection on R being every Y->(Y+ n R) for Y within R.
bool nyers_megorzott(const std::vector<nyers_fd>& f, const std::vector<maszk>& rows,
                     maszk x, int a);
// Whether X->A is a violation in r: X within r, A in r - X, A in X+, X+ not
// holding r.
bool nyers_serto(const std::vector<nyers_fd>& f, maszk r, maszk x, int a);
// The normal form of r by the definitions: 4 BCNF, 3 3NF, 2 2NF, 1 1NF.
int nyers_forma(const std::vector<nyers_fd>& f, maszk r);
