// Functional and multivalued dependencies together by the chase on a small
// tableau, for models of a few columns: a yardstick for check/mvd.h. Sets
// are masks of columns, as in brute.h.
#pragma once

#include <vector>

#include "input/model.h"
#include "support/brute.h"

struct nyers_mvd {
  maszk bal, jobb;
};

// m's multivalued dependencies, in model order.
std::vector<nyers_mvd> nyers_m(const modell& m);

// A tableau: sorok[row][column] is a symbol, 0 the distinguished one.
using nyers_tabla = std::vector<std::vector<int>>;

// Chases t with f (equal left sides make equal right sides, the larger
// symbol renamed to the smaller in the whole column) and mv (two rows
// equal on V give the row of the first on V u W and of the second
// elsewhere) until nothing changes. Rows keep their places.
void nyers_chase(const std::vector<nyers_fd>& f, const std::vector<nyers_mvd>& mv,
                 nyers_tabla& t);

// The two rows of n columns equal exactly on x, chased: what follows from
// f and mv about X.
nyers_tabla ket_sor(const std::vector<nyers_fd>& f, const std::vector<nyers_mvd>& mv,
                    int n, maszk x);

// Whether some row of a chased ket_sor tableau equals the first row on a
// and the second on b: with a = X u Y and b = R - (X u Y), whether X->>Y
// holds in R (R = U: whether it follows).
bool van_sor(const nyers_tabla& t, maszk a, maszk b);

// X+ under f and mv, from a chased ket_sor tableau of X.
maszk ket_sor_lezart(const nyers_tabla& t);

// Whether the rows, one a sub-schema, make a lossless join under f and mv:
// the chase reaches a row of distinguished symbols only.
bool nyers_vesztesegmentes(const std::vector<nyers_fd>& f,
                           const std::vector<nyers_mvd>& mv, int n,
                           const std::vector<maszk>& rows);
