#include "check/mvd.h"

#include <algorithm>

#include "check/subsets.h"

tobbsor modell_tobbjei(const modell& m) {
  tobbsor out;
  const size_t n = m.oszlopok.size();
  for (const tobb& d : m.tobbek) {
    const oszlopsor x = tobb_bal(m, d), y = tobb_jobb(m, d);
    out.bal.push_back(halmazba(x.begin(), x.end(), n));
    out.jobb.push_back(halmazba(y.begin(), y.end(), n));
  }
  return out;
}

namespace {

// Splits each block B that V->>W cuts: B off V, meeting W and not inside
// it. The parts are B n W and B - W, which W cuts no more. Returns whether
// one was split.
bool tobbel_hasit(std::vector<halmaz>& blokkok, const halmaz& v, const halmaz& w,
                  uint64_t& munka) {
  bool split = false;
  const size_t n = blokkok.size();
  for (size_t i = 0; i < n; ++i) {
    munka += 3 * v.szavak.size();
    if (metszik(blokkok[i], v) || !metszik(blokkok[i], w) || resze(blokkok[i], w))
      continue;
    halmaz rest = blokkok[i];
    elvesz(rest, w);
    metsz(blokkok[i], w);
    blokkok.push_back(std::move(rest));
    split = true;
  }
  return split;
}

// The same for a member V->A of F, read as V->>A: A leaves its block B when
// B is off V and holds more than A.
bool fuggel_hasit(std::vector<halmaz>& blokkok, oszlopsor v, int32_t a, uint64_t& munka) {
  for (halmaz& b : blokkok) {
    munka += 1 + v.size();
    if (!eleme(b, a)) continue;
    if (std::any_of(v.begin(), v.end(), [&](int32_t c) { return eleme(b, c); }))
      return false;
    munka += b.szavak.size();
    if (szamossag(b) == 1) return false;
    kivesz(b, a);
    halmaz one{std::vector<uint64_t>(b.szavak.size(), 0)};
    betesz(one, a);
    blokkok.push_back(std::move(one));
    return true;
  }
  return false;
}

// The columns A that some member V->A of F with A not in V has on its
// right: those that a singleton block of a basis puts into the closure.
halmaz valodi_jobbak(const szabalyok& f, size_t oszlopszam) {
  halmaz out = ures_halmaz(oszlopszam);
  for (size_t k = 0; k < darab(f); ++k) {
    const oszlopsor x = bal(f, k);
    if (std::find(x.begin(), x.end(), f.jobb[k]) == x.end()) betesz(out, f.jobb[k]);
  }
  return out;
}

// Adds to z the columns that the blocks of x's basis determine.
void bazisbol(const std::vector<halmaz>& blokkok, const halmaz& jobbak, halmaz& z,
              uint64_t& munka) {
  for (const halmaz& b : blokkok) {
    munka += 2 * b.szavak.size();
    if (metszik(b, jobbak) && szamossag(b) == 1) unio(z, b);
  }
}

bool legkisebb_oszlop_elott(const halmaz& a, const halmaz& b) {
  return kovetkezo_oszlop(a, 0) < kovetkezo_oszlop(b, 0);
}

}  // namespace

std::vector<halmaz> fuggosegi_bazis(const tobbsor& t, const szabalyok& f, const halmaz& x,
                                    size_t oszlopszam, uint64_t& munka) {
  halmaz rest = ures_halmaz(oszlopszam);
  for (size_t c = 0; c < oszlopszam; ++c) betesz(rest, int32_t(c));
  elvesz(rest, x);
  std::vector<halmaz> blokkok;
  if (!ures(rest)) blokkok.push_back(std::move(rest));
  // Each split only refines, so the rounds end within |U| of them.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = 0; k < t.bal.size(); ++k) {
      changed = tobbel_hasit(blokkok, t.bal[k], t.jobb[k], munka) || changed;
    }
    for (size_t k = 0; k < darab(f); ++k) {
      changed = fuggel_hasit(blokkok, bal(f, k), f.jobb[k], munka) || changed;
    }
  }
  std::sort(blokkok.begin(), blokkok.end(), legkisebb_oszlop_elott);
  return blokkok;
}

void vegyes_lezart(const tobbsor& t, const szabalyok& f, const halmaz& x,
                   size_t oszlopszam, halmaz& z, uint64_t& munka) {
  const std::vector<halmaz> blokkok = fuggosegi_bazis(t, f, x, oszlopszam, munka);
  z = x;
  bazisbol(blokkok, valodi_jobbak(f, oszlopszam), z, munka);
}

bool tobb_kovetkezik(const tobbsor& t, const szabalyok& f, const halmaz& x,
                     const halmaz& y, size_t oszlopszam, uint64_t& munka) {
  const std::vector<halmaz> blokkok = fuggosegi_bazis(t, f, x, oszlopszam, munka);
  for (const halmaz& b : blokkok) {
    munka += 2 * b.szavak.size();
    if (metszik(b, y) && !resze(b, y)) return false;
  }
  return true;
}

namespace {

// The least violation X->>Y of R, by listing the sets of R's columns by
// size, none above a superkey of R.
struct kereses {
  const tobbsor& t;
  const szabalyok& f;
  const halmaz& r;
  size_t oszlopszam;
  halmaz jobbak;  // valodi_jobbak(f)
  std::vector<int32_t> alap;
  bool van = false;
  uint64_t x = 0;
  halmaz y;
};

// Looks at X; returns whether X is a superkey of R.
bool megnez(kereses& k, uint64_t mask, uint64_t& munka) {
  halmaz x = ures_halmaz(k.oszlopszam);
  maszkot_betesz(x, k.alap, mask);
  const std::vector<halmaz> blokkok = fuggosegi_bazis(k.t, k.f, x, k.oszlopszam, munka);
  halmaz z = x;
  bazisbol(blokkok, k.jobbak, z, munka);
  munka += z.szavak.size();
  if (resze(k.r, z)) return true;
  if (k.van && !maszk_elobb(mask, k.x)) return false;
  // R - X is not empty: X, within R, is no superkey.
  halmaz rest = k.r;
  elvesz(rest, x);
  const int32_t least = kovetkezo_oszlop(rest, 0);
  size_t parts = 0;
  halmaz y;
  for (const halmaz& b : blokkok) {
    munka += 2 * b.szavak.size();
    if (!metszik(b, rest)) continue;
    ++parts;
    if (!eleme(b, least)) continue;
    y = b;
    metsz(y, k.r);
  }
  if (parts < 2) return false;
  k.van = true;
  k.x = mask;
  k.y = std::move(y);
  return false;
}

// 0: none; 1: found; 2: munka passed hatar.
int legkisebb(kereses& k, uint64_t& munka, uint64_t hatar) {
  const bool superkey = megnez(k, 0, munka);
  if (munka > hatar) return 2;
  if (superkey) return 0;
  if (k.van) return 1;
  reszhalmazok sets;
  indit(sets, int(k.alap.size()));
  uint64_t mask = 0, counted = 0;
  while (ajanl(sets, mask)) {
    munka += sets.munka - counted;
    counted = sets.munka;
    if (munka > hatar) return 2;
    // The least is of the least size that has one.
    if (k.van && __builtin_popcountll(mask) > __builtin_popcountll(k.x)) return 1;
    if (!megnez(k, mask, munka)) el(sets, mask);
  }
  if (munka > hatar) return 2;
  return k.van ? 1 : 0;
}

}  // namespace

int negyedik_nf(const tobbsor& t, const szabalyok& f, const halmaz& r, size_t oszlopszam,
                uint64_t& munka, uint64_t hatar, negyedik& out) {
  out = negyedik{};
  if (szamossag(r) > 64) return 2;
  kereses k{t, f, r, oszlopszam, valodi_jobbak(f, oszlopszam), elemei(r), false, 0, {}};
  const int found = legkisebb(k, munka, hatar);
  if (found == 2) return 1;
  out.negyedik_nf = found == 1 ? dontes::nem : dontes::igen;
  if (found == 0) return 0;
  out.serto_bal = ures_halmaz(oszlopszam);
  maszkot_betesz(out.serto_bal, k.alap, k.x);
  out.serto_jobb = std::move(k.y);
  return 0;
}
