#include "check/keys.h"

#include <algorithm>

#include "chase/lists.h"

halmaz jobb_oszlopok(const lezaro& e) {
  halmaz out = ures_halmaz(e.oszlopszam);
  for (int32_t c : e.jobb) betesz(out, c);
  return out;
}

bool szukit(lezaro& e, const halmaz& jobbak, uint64_t hatar, halmaz& s) {
  for (int32_t c = kovetkezo_oszlop(s, 0); c >= 0; c = kovetkezo_oszlop(s, c + 1)) {
    if (!eleme(jobbak, c)) continue;
    if (e.munka > hatar) return false;
    kivesz(s, c);
    e.munka += s.szavak.size();
    if (!egyesbol(e, s, c) && !meghataroz(e, s, c)) betesz(s, c);
  }
  return true;
}

namespace {

// The keys found so far, indexed by their least column, so that a set is
// compared only with the keys that start inside it.
struct kulcstar {
  std::vector<halmaz> kulcsok;
  std::vector<std::vector<int32_t>> legkisebb;
};

void kulcsot_tarol(kulcstar& t, const halmaz& k) {
  t.legkisebb[size_t(kovetkezo_oszlop(k, 0))].push_back(int32_t(t.kulcsok.size()));
  t.kulcsok.push_back(k);
}

bool van_benne(const kulcstar& t, const halmaz& s, uint64_t& munka) {
  for (int32_t c = kovetkezo_oszlop(s, 0); c >= 0; c = kovetkezo_oszlop(s, c + 1)) {
    for (int32_t k : t.legkisebb[size_t(c)]) {
      munka += s.szavak.size();
      if (resze(t.kulcsok[size_t(k)], s)) return true;
    }
  }
  return false;
}

// [column]: the groups of e with a member whose right side it is, in
// order; a group with repeated members is there again, and passed over
// (tobbi_kulcs looks at a group once for each key).
listak jobb_csoportok(const lezaro& e) {
  listak out;
  listakat_kezd(out, e.oszlopszam);
  for (int32_t m : e.tagok) szamol(out, e.jobb[size_t(m)]);
  helyet_foglal(out);
  for (size_t g = 0; g + 1 < e.tag_kezdet.size(); ++g) {
    for (uint32_t t = e.tag_kezdet[g]; t < e.tag_kezdet[g + 1]; ++t) {
      elhelyez(out, e.jobb[size_t(e.tagok[t])], int32_t(g));
    }
  }
  return out;
}

// X u (K - Y) for group g, X->Y.
void jelolt(const lezaro& e, size_t g, const halmaz& k, halmaz& s) {
  s = k;
  for (uint32_t t = e.tag_kezdet[g]; t < e.tag_kezdet[g + 1]; ++t) {
    kivesz(s, e.jobb[size_t(e.tagok[t])]);
  }
  for (uint32_t i = e.bal_kezdet[g]; i < e.bal_kezdet[g + 1]; ++i) {
    betesz(s, e.csoport_bal[i]);
  }
}

// Lucchesi and Osborn's loop over the keys as they are found. Returns 1
// when e's work passed hatar.
int tobbi_kulcs(lezaro& e, const halmaz& jobbak, uint64_t hatar, kulcstar& found) {
  const listak by_right = jobb_csoportok(e);
  std::vector<size_t> seen(e.tag_kezdet.size(), 0);
  halmaz s;
  for (size_t i = 0; i < found.kulcsok.size(); ++i) {
    const halmaz k = found.kulcsok[i];
    for (int32_t c = kovetkezo_oszlop(k, 0); c >= 0; c = kovetkezo_oszlop(k, c + 1)) {
      for (uint32_t r = by_right.kezdet[size_t(c)]; r < by_right.kezdet[size_t(c) + 1];
           ++r) {
        const int32_t g = by_right.tagok[r];
        if (seen[size_t(g)] == i + 1) continue;
        seen[size_t(g)] = i + 1;
        if (e.munka > hatar) return 1;
        jelolt(e, size_t(g), k, s);
        e.munka += s.szavak.size();
        if (van_benne(found, s, e.munka)) continue;
        if (!szukit(e, jobbak, hatar, s)) return 1;
        kulcsot_tarol(found, s);
      }
    }
  }
  return 0;
}

}  // namespace

int kulcsok(lezaro& e, uint64_t keret, std::vector<halmaz>& out) {
  out.clear();
  const uint64_t hatar = e.munka + keret;
  const halmaz jobbak = jobb_oszlopok(e);
  halmaz s = ures_halmaz(e.oszlopszam);
  for (size_t c = 0; c < e.oszlopszam; ++c) betesz(s, int32_t(c));
  if (!szukit(e, jobbak, hatar, s)) return 1;
  if (ures(s)) {  // then it is the only key
    out.push_back(s);
    return 0;
  }
  kulcstar found{{}, std::vector<std::vector<int32_t>>(e.oszlopszam)};
  kulcsot_tarol(found, s);
  const int result = tobbi_kulcs(e, jobbak, hatar, found);
  out = std::move(found.kulcsok);
  std::sort(out.begin(), out.end(), elobb);
  return result;
}

halmaz prim_oszlopok(const std::vector<halmaz>& keys, size_t oszlopszam) {
  halmaz out = ures_halmaz(oszlopszam);
  for (const halmaz& k : keys) unio(out, k);
  return out;
}
