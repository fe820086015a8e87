/*
 * Turns a model's dependencies and rows into column masks and decides keys, preservation,
 * violations and normal forms by trying subsets. The closure is the base of it all: the other
 * decisions call it or build on those that do. No state is kept between calls. Bit c stands for
 * column c, so column numbers must stay below 32.
 */
#include "support/brute.h"

#include "input/model.h"

std::vector<nyers_fd> nyers_f(const modell& m) {
  std::vector<nyers_fd> out;
  for (const fugg& d : m.fuggosegek) {
    maszk x = 0;
    for (int32_t c : bal(m, d)) x |= maszk(1) << c;
    out.push_back({x, d.jobb});
  }
  return out;
}

std::vector<maszk> nyers_sorok(const modell& m) {
  std::vector<maszk> out;
  for (const std::vector<int32_t>& row : m.relaciok) {
    maszk r = 0;
    for (int32_t c : row) r |= maszk(1) << c;
    out.push_back(r);
  }
  return out;
}

maszk nyers_lezartja(const std::vector<nyers_fd>& f, maszk x) {
  // A later member can enable an earlier one, hence the repeated sweeps. With B->C before A->B,
  // the mask 1 (A) grows to 3, then to 7, and a third sweep adds nothing.
  for (bool grew = true; grew;) {
    grew = false;
    for (const nyers_fd& d : f) {
      if ((d.bal & ~x) == 0 && !(x >> d.jobb & 1)) {
        x |= maszk(1) << d.jobb;
        grew = true;
      }
    }
  }
  return x;
}

namespace {
bool resze(maszk a, maszk b) {
  return (a & ~b) == 0;
}
}  // namespace

std::vector<maszk> nyers_kulcsok(const std::vector<nyers_fd>& f, maszk r) {
  std::vector<maszk> out;
  // A subset of r is never a larger number than r, so this range reaches them all.
  for (maszk k = 0; k <= r; ++k) {
    if (!resze(k, r) || !resze(r, nyers_lezartja(f, k))) continue;
    bool minimal = true;
    for (int c = 0; c < 32 && minimal; ++c) {
      // Dropping single columns is enough: closures only grow with their set, so a smaller key
      // inside k would show here too.
      if (k >> c & 1) minimal = !resze(r, nyers_lezartja(f, k & ~(maszk(1) << c)));
    }
    if (minimal) out.push_back(k);
  }
  return out;
}

bool nyers_megorzott(const std::vector<nyers_fd>& f, const std::vector<maszk>& rows,
                     maszk x, int a) {
  std::vector<nyers_fd> g;
  for (maszk r : rows) {
    for (maszk y = 0; y <= r; ++y) {
      if (!resze(y, r)) continue;
      const maszk z = nyers_lezartja(f, y) & r;
      for (int c = 0; c < 32; ++c) {
        if (z >> c & 1) g.push_back({y, c});
      }
    }
  }
  return nyers_lezartja(g, x) >> a & 1;
}

bool nyers_serto(const std::vector<nyers_fd>& f, maszk r, maszk x, int a) {
  const maszk z = nyers_lezartja(f, x);
  return resze(x, r) && (r >> a & 1) && !(x >> a & 1) && (z >> a & 1) && !resze(r, z);
}

int nyers_forma(const std::vector<nyers_fd>& f, maszk r) {
  const std::vector<maszk> keys = nyers_kulcsok(f, r);
  maszk prime = 0;
  for (maszk k : keys) prime |= k;
  bool bcnf = true, nf3 = true, nf2 = true;
  for (maszk x = 0; x <= r; ++x) {
    for (int a = 0; a < 32; ++a) {
      if (!nyers_serto(f, r, x, a)) continue;
      bcnf = false;
      if (prime >> a & 1) continue;
      nf3 = false;
      for (maszk k : keys) {
        // With key AB and B->C in ABC, X = B is a proper part of the key and C is in no key, so
        // the form is 1.
        if (resze(x, k) && x != k) nf2 = false;
      }
    }
  }
  return bcnf ? 4 : nf3 ? 3 : nf2 ? 2 : 1;
}
