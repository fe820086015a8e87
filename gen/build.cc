#include "gen/build.h"

#include <utility>

namespace {

uint64_t bit(int i) {
  return uint64_t(1) << i;
}

// A dependency on a left side of one to three attributes, none on the right.
fuggoseg veletlen_fuggoseg(veletlen& v, int n) {
  fuggoseg d;
  d.jobb = int(alatta(v, uint32_t(n)));
  const int meret = 1 + int(alatta(v, uint32_t(n - 1 < 3 ? n - 1 : 3)));
  while (__builtin_popcountll(d.bal) < meret) {
    const int a = int(alatta(v, uint32_t(n)));
    if (a != d.jobb) d.bal |= bit(a);
  }
  return d;
}

bool megvan(const feladat& f, const fuggoseg& d) {
  for (const fuggoseg& e : f.fuggosegek) {
    if (e.bal == d.bal && e.jobb == d.jobb) return true;
  }
  return false;
}

// Fills f's dependencies up to darab with random ones, each put at a random
// place, so that a shaped part keeps its own order among them.
bool feltolt(veletlen& v, feladat& f, int darab) {
  if (f.attributumok < 2) return darab == int(f.fuggosegek.size());
  for (int tries = 0; int(f.fuggosegek.size()) < darab; ++tries) {
    if (tries > 64 * darab) return false;
    const fuggoseg d = veletlen_fuggoseg(v, f.attributumok);
    if (megvan(f, d)) continue;
    const size_t hely = alatta(v, uint32_t(f.fuggosegek.size() + 1));
    f.fuggosegek.insert(f.fuggosegek.begin() + long(hely), d);
  }
  return int(f.fuggosegek.size()) == darab;
}

// Whether s can join the sub-schemas: not empty, not inside one, holding none.
bool befer(const std::vector<uint64_t>& semak, uint64_t s) {
  if (s == 0) return false;
  for (uint64_t t : semak) {
    if ((s & t) == s || (s & t) == t) return false;
  }
  return true;
}

// Fills f's sub-schemas up to darab: each new one at random, then the
// attributes that none holds yet spread over the new ones.
bool semakat_tolt(veletlen& v, feladat& f, int darab) {
  const size_t elso = f.semak.size();
  const int n = f.attributumok;
  for (int tries = 0; int(f.semak.size()) < darab; ++tries) {
    if (tries > 64 * darab) return false;
    uint64_t s = 0;
    const int meret = 1 + int(alatta(v, uint32_t(n)));
    for (int a : permutacio(v, n)) {
      if (__builtin_popcountll(s) < meret) s |= bit(a);
    }
    if (befer(f.semak, s)) f.semak.push_back(s);
  }
  uint64_t unio = 0;
  for (uint64_t s : f.semak) unio |= s;
  if (elso == f.semak.size()) return unio == mind(f);
  for (int a = 0; a < n; ++a) {
    if ((unio >> a & 1) == 0) {
      f.semak[elso + alatta(v, uint32_t(f.semak.size() - elso))] |= bit(a);
    }
  }
  return ervenyes(f);
}

// The chain: c0 in every row of it; sub-schema 0 lacks c1 .. cL, sub-schema
// 1 holds c0 .. cL, and c(k-1)->ck comes in the file before c(k-2)->c(k-1),
// so that a pass carries sub-schema 0 one link on and no more. For a
// lossless order sub-schema 0 holds everything else and is complete after L
// passes; for a lossy one it also lacks an attribute that no link brings.
void lancot_epit(const rendeles& r, veletlen& v, feladat& f) {
  const int n = f.attributumok;
  const bool lossy = r.vesztesegmentes == 0;
  const int linkek = lossy ? r.menetek - 1 : r.menetek;
  if (r.menetek < 1 || r.semak < 2 || linkek + 1 + (lossy ? 1 : 0) > n) return;
  const std::vector<int> p = permutacio(v, n);
  uint64_t lanc = 0;
  for (int k = 0; k <= linkek; ++k) lanc |= bit(p[size_t(k)]);
  uint64_t elso = mind(f) & ~lanc;
  elso |= bit(p[0]);
  if (lossy) elso &= ~bit(p[size_t(linkek + 1)]);
  f.semak = {elso, lanc};
  for (int k = linkek; k >= 1; --k) {
    f.fuggosegek.push_back(fuggoseg{bit(p[size_t(k - 1)]), p[size_t(k)]});
  }
}

// A sub-schema of three attributes whose projected dependencies break the
// form above the one asked for: a partial dependency for 1NF (key ab,
// a->c), a transitive one for 2NF (key a, a->b, b->c), and for 3NF one onto
// a prime attribute (keys ab and ac, a,b->c and c->b).
void format_epit(const rendeles& r, veletlen& v, feladat& f) {
  if (r.forma < 1 || r.forma > 3 || f.attributumok < 3 ||
      int(f.semak.size()) >= r.semak) {
    return;
  }
  const std::vector<int> p = permutacio(v, f.attributumok);
  const int a = p[0], b = p[1], c = p[2];
  const uint64_t s = bit(a) | bit(b) | bit(c);
  if (!befer(f.semak, s)) return;
  f.semak.push_back(s);
  if (r.forma == 1) {
    f.fuggosegek.push_back(fuggoseg{bit(a), c});
  } else if (r.forma == 2) {
    f.fuggosegek.push_back(fuggoseg{bit(a), b});
    f.fuggosegek.push_back(fuggoseg{bit(b), c});
  } else {
    f.fuggosegek.push_back(fuggoseg{bit(a) | bit(b), c});
    f.fuggosegek.push_back(fuggoseg{bit(c), b});
  }
}

}  // namespace

bool kiindulas(const rendeles& r, veletlen& v, feladat& f) {
  for (int tries = 0; tries < 8; ++tries) {
    f = feladat{};
    f.attributumok = r.attributumok;
    if (esely(v, 3, 4)) lancot_epit(r, v, f);
    if (esely(v, 3, 4)) format_epit(r, v, f);
    if (int(f.fuggosegek.size()) > r.fuggosegek || int(f.semak.size()) > r.semak) {
      continue;
    }
    if (!semakat_tolt(v, f, r.semak) || !feltolt(v, f, r.fuggosegek)) continue;
    if (ervenyes(f)) return true;
  }
  return false;
}

bool valtoztat(veletlen& v, feladat& f) {
  const int n = f.attributumok;
  const uint32_t mit = alatta(v, 10);
  const size_t deps = f.fuggosegek.size();
  if (mit < 6 && deps > 0 && n >= 2) {
    const size_t i = alatta(v, uint32_t(deps));
    const fuggoseg d = veletlen_fuggoseg(v, n);
    if (megvan(f, d)) return false;
    f.fuggosegek[i] = d;
    return true;
  }
  if (mit < 8 && deps > 1) {
    const size_t i = alatta(v, uint32_t(deps)), j = alatta(v, uint32_t(deps));
    if (i == j) return false;
    std::swap(f.fuggosegek[i], f.fuggosegek[j]);
    return true;
  }
  if (f.semak.empty()) return false;
  const size_t j = alatta(v, uint32_t(f.semak.size()));
  const uint64_t regi = f.semak[j];
  f.semak[j] ^= bit(int(alatta(v, uint32_t(n))));
  if (ervenyes(f)) return true;
  f.semak[j] = regi;
  return false;
}
