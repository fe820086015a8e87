#include "check/normal_forms.h"

#include <algorithm>
#include <map>

#include "check/keys.h"
#include "check/mvd.h"
#include "check/row_keys.h"
#include "check/subsets.h"

namespace {

struct serto {
  bool van = false;
  halmaz bal;
  int32_t jobb = -1;
};

void feljegyez(serto& s, const halmaz& x, int32_t a) {
  if (s.van) return;
  s.van = true;
  s.bal = x;
  s.jobb = a;
}

// What the search in one sub-schema R knows so far.
struct sema {
  halmaz r;
  halmaz rj;  // the columns of R on some right side: only they can be an A
  bool primek_ismertek = false;
  halmaz primek;
  serto barmely;                 // the first violation found
  serto nem_prim;                // the first with A not prime
  bool barmely_kizart = false;   // there is no violation
  bool nem_prim_kizart = false;  // there is none with A not prime
};

void parba(sema& s, const halmaz& y, int32_t a, bool a_in, bool b_in, bool& any,
           bool& nonprime) {
  if (!a_in) return;
  const bool np = s.primek_ismertek && !eleme(s.primek, a);
  any = true;
  nonprime = nonprime || np;
  if (b_in) return;
  feljegyez(s.barmely, y, a);
  if (np) feljegyez(s.nem_prim, y, a);
}

// The test of pairs. A violation X->A, with B a column of R outside X+, has
// X in Y = R - {A, B}, so A is in Y+. Hence when no A is in its Y+, there is
// no violation (with A not prime, when only those are looked at); and when
// A is in Y+ and B is not, Y->A is one. One closure per pair.
bool parok(lezaro& e, sema& s, uint64_t hatar) {
  bool any = false, nonprime = false;
  halmaz y, z, pair = ures_halmaz(e.oszlopszam);
  const halmaz& r = s.r;
  for (int32_t a = kovetkezo_oszlop(r, 0); a >= 0; a = kovetkezo_oszlop(r, a + 1)) {
    for (int32_t b = kovetkezo_oszlop(r, a + 1); b >= 0; b = kovetkezo_oszlop(r, b + 1)) {
      if (!eleme(s.rj, a) && !eleme(s.rj, b)) continue;
      if (e.munka > hatar) return false;
      y = r;
      kivesz(y, a);
      kivesz(y, b);
      bool a_in = egyesbol(e, y, a), b_in = egyesbol(e, y, b);
      if (!a_in || !b_in) {
        betesz(pair, a);
        betesz(pair, b);
        lezartja(e, y, z, &pair);
        kivesz(pair, a);
        kivesz(pair, b);
        a_in = eleme(z, a);
        b_in = eleme(z, b);
      }
      parba(s, y, a, a_in, b_in, any, nonprime);
      parba(s, y, b, b_in, a_in, any, nonprime);
    }
  }
  s.barmely_kizart = !any;
  s.nem_prim_kizart = !any || (s.primek_ismertek && !nonprime);
  return true;
}

bool kesz(const sema& s) {
  return (s.barmely.van || s.barmely_kizart) &&
         (!s.primek_ismertek || s.nem_prim.van || s.nem_prim_kizart);
}

// Records the violations of x, which is no superkey, with x+ in z (which it
// changes). Returns whether the search has found what it wants.
bool jegyez(sema& s, const halmaz& x, halmaz& z) {
  metsz(z, s.r);
  elvesz(z, x);
  if (ures(z)) return false;
  feljegyez(s.barmely, x, kovetkezo_oszlop(z, 0));
  if (s.primek_ismertek) {
    elvesz(z, s.primek);
    if (!ures(z)) feljegyez(s.nem_prim, x, kovetkezo_oszlop(z, 0));
  }
  return kesz(s);
}

// Lists the sets X in R that are not superkeys, by increasing size, until
// the violations still wanted are found; a set none of whose subsets one
// smaller is a superkey, and that is not one itself, is a candidate. Returns
// 0; 1 when e's work passed hatar; 2 when R has more than 64 columns.
int felsorol(lezaro& e, sema& s, uint64_t hatar) {
  if (kesz(s)) return 0;
  const std::vector<int32_t> columns = elemei(s.r);
  if (columns.size() > 64) return 2;
  reszhalmazok sets;
  indit(sets, int(columns.size()));
  uint64_t mask = 0, counted = 0;
  halmaz x = ures_halmaz(e.oszlopszam), z;
  // The empty set is never offered: its violations (columns with one value)
  // are looked at first, as those of the smallest set.
  if (ures_lezart_lehet(e)) {
    if (lezartja(e, x, z, &s.r)) {
      s.barmely_kizart = s.nem_prim_kizart = true;  // every set is a superkey
      return 0;
    }
    if (jegyez(s, x, z)) return 0;
  }
  while (ajanl(sets, mask)) {
    e.munka += sets.munka - counted;
    counted = sets.munka;
    if (e.munka > hatar) return 1;
    x.szavak.assign(s.r.szavak.size(), 0);
    maszkot_betesz(x, columns, mask);
    if (lezartja(e, x, z, &s.r)) continue;
    el(sets, mask);
    if (jegyez(s, x, z)) return 0;
  }
  s.barmely_kizart = !s.barmely.van;
  s.nem_prim_kizart = !s.nem_prim.van;
  return 0;
}

// A violation X->A with X a proper subset of a key and A not prime; there is
// one exactly when some key K and column B of K have such an A in
// (K - {B})+, since X grows to K - {B} for some B without losing A.
bool masodik(lezaro& e, const sema& s, const std::vector<halmaz>& keys, serto& out) {
  halmaz y, z;
  for (const halmaz& k : keys) {
    for (int32_t b = kovetkezo_oszlop(k, 0); b >= 0; b = kovetkezo_oszlop(k, b + 1)) {
      y = k;
      kivesz(y, b);
      lezartja(e, y, z);
      metsz(z, s.r);
      elvesz(z, s.primek);
      if (!ures(z)) {
        feljegyez(out, y, kovetkezo_oszlop(z, 0));
        return true;
      }
    }
  }
  return false;
}

// Drops each column of the witness's left side that A does not need; a
// subset of a left side that is no superkey is none either.
void tanut_szukit(lezaro& e, const serto& s, normalforma& nf) {
  nf.van_serto = true;
  nf.serto_bal = s.bal;
  nf.serto_jobb = s.jobb;
  halmaz& x = nf.serto_bal;
  for (int32_t c = kovetkezo_oszlop(x, 0); c >= 0; c = kovetkezo_oszlop(x, c + 1)) {
    kivesz(x, c);
    if (!meghataroz(e, x, s.jobb)) betesz(x, c);
  }
}

// Returns 0 with nf decided, or what stopped it: 1 the work limit, 2 the
// width.
int sema_formaja(lezaro& e, const halmaz& jobbak, const halmaz& balok, uint64_t hatar,
                 sema& s, normalforma& nf) {
  const int keys = sema_kulcsai(e, s.r, jobbak, balok, hatar, nf.kulcsok);
  if (keys == 1) return 1;
  nf.kulcsok_kesz = keys == 0;
  if (!nf.kulcsok_kesz) nf.kulcsok.clear();
  s.primek_ismertek = nf.kulcsok_kesz;
  s.primek = prim_oszlopok(nf.kulcsok, e.oszlopszam);
  s.rj = s.r;
  metsz(s.rj, jobbak);
  if (ures(s.rj)) {
    nf.forma = 4;
    return 0;
  }
  if (!parok(e, s, hatar)) return 1;
  const int listed = felsorol(e, s, hatar);
  if (s.barmely_kizart) {
    nf.forma = 4;
    return 0;
  }
  if (listed != 0) return listed;
  if (!nf.kulcsok_kesz) return keys;
  if (s.nem_prim_kizart) {
    nf.forma = 3;
    tanut_szukit(e, s.barmely, nf);
    return 0;
  }
  serto second;
  nf.forma = masodik(e, s, nf.kulcsok, second) ? 1 : 2;
  tanut_szukit(e, nf.forma == 1 ? second : s.nem_prim, nf);
  return 0;
}

}  // namespace

int normalformak(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
                 uint64_t sema_keret, uint64_t keret, std::vector<normalforma>& out) {
  const halmaz jobbak = jobb_oszlopok(e);
  const halmaz balok = bal_oszlopok(e);
  out.assign(relaciok.size(), normalforma{});
  std::map<std::vector<uint64_t>, size_t> done;  // rows with equal sets agree
  const uint64_t all = e.munka + keret;
  int result = 0;
  for (size_t i = 0; i < relaciok.size(); ++i) {
    sema s;
    s.r = halmazba(relaciok[i].data(), relaciok[i].data() + relaciok[i].size(),
                   e.oszlopszam);
    const auto same = done.find(s.r.szavak);
    if (same != done.end()) {
      out[i] = out[same->second];
    } else {
      const uint64_t own = e.munka + sema_keret;
      const int stop =
          e.munka > all ? 1
                        : sema_formaja(e, jobbak, balok, std::min(own, all), s, out[i]);
      if (stop == 1) out[i].ok = own < all ? akadaly::sajat : akadaly::osszes;
      if (stop == 2) out[i].ok = akadaly::szeles;
      done.emplace(s.r.szavak, i);
    }
    if (out[i].ok != akadaly::nincs) result = 1;
  }
  return result;
}

dontes van_serto(lezaro& e, const halmaz& r, const halmaz& jobbak, uint64_t hatar) {
  sema s;
  s.r = r;
  s.rj = r;
  metsz(s.rj, jobbak);
  if (ures(s.rj)) return dontes::nem;
  if (!parok(e, s, hatar)) return dontes::nyitott;
  if (s.barmely_kizart) return dontes::nem;
  return s.barmely.van ? dontes::igen : dontes::nyitott;
}

void negyedikkel(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
                 uint64_t sema_keret, std::vector<normalforma>& formak) {
  for (size_t i = 0; i < relaciok.size(); ++i) {
    normalforma& nf = formak[i];
    if (nf.forma != 4) continue;
    const halmaz r = halmazba(relaciok[i].data(), relaciok[i].data() + relaciok[i].size(),
                              e.oszlopszam);
    negyedik res;
    const int stop =
        negyedik_nf(e.tobbek, e.fd, r, e.oszlopszam, e.munka, e.munka + sema_keret, res);
    if (res.negyedik_nf == dontes::igen) {
      nf.forma = 5;
    } else if (res.negyedik_nf == dontes::nem) {
      nf.van_serto = true;
      nf.tobb_serto = true;
      nf.serto_bal = res.serto_bal;
      nf.serto_jobbak = res.serto_jobb;
    } else {
      nf.forma = 0;
      nf.ok = stop == 2 ? akadaly::szeles : akadaly::sajat;
    }
  }
}
