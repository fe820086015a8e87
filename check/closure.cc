#include "check/closure.h"

#include <algorithm>
#include <numeric>

#include "check/mvd.h"

namespace {

// Members in an order that puts equal left sides next to each other.
std::vector<int32_t> bal_szerint(const szabalyok& f) {
  std::vector<int32_t> order(darab(f));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
    const oszlopsor a = bal(f, size_t(x)), b = bal(f, size_t(y));
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
  });
  return order;
}

bool egyenlo(const oszlopsor& a, const oszlopsor& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void elofordulasok(lezaro& e) {
  listakat_kezd(e.elo, e.oszlopszam);
  for (int32_t c : e.csoport_bal) szamol(e.elo, c);
  helyet_foglal(e.elo);
  for (size_t g = 0; g + 1 < e.bal_kezdet.size(); ++g) {
    for (uint32_t i = e.bal_kezdet[g]; i < e.bal_kezdet[g + 1]; ++i) {
      elhelyez(e.elo, e.csoport_bal[i], int32_t(g));
    }
  }
}

}  // namespace

lezaro lezarot_epit(const szabalyok& f, size_t oszlopszam) {
  lezaro e;
  e.oszlopszam = oszlopszam;
  e.jobb = f.jobb;
  e.kihagy.assign(darab(f), 0);
  e.bal_kezdet.push_back(0);
  e.tag_kezdet.push_back(0);
  const std::vector<int32_t> order = bal_szerint(f);
  for (size_t i = 0; i < order.size(); ++i) {
    const oszlopsor x = bal(f, size_t(order[i]));
    if (i == 0 || !egyenlo(x, bal(f, size_t(order[i - 1])))) {
      if (i > 0) e.tag_kezdet.push_back(uint32_t(e.tagok.size()));
      if (x.size() == 0) e.ures_bal.push_back(int32_t(e.bal_kezdet.size() - 1));
      e.csoport_bal.insert(e.csoport_bal.end(), x.begin(), x.end());
      e.bal_kezdet.push_back(uint32_t(e.csoport_bal.size()));
    }
    e.tagok.push_back(order[i]);
  }
  if (!order.empty()) e.tag_kezdet.push_back(uint32_t(e.tagok.size()));
  e.hatra.assign(e.bal_kezdet.size() - 1, 0);
  e.kor.assign(e.bal_kezdet.size() - 1, 0);
  elofordulasok(e);
  return e;
}

namespace {

// What a closure may stop at: all of a set, or one column, hianyzik
// counting those not reached yet (celzott: there is a goal); and it stops
// anyway once it holds every column, hiany counting the others.
struct celpont {
  const halmaz* oszlopai;
  int32_t oszlop;
  size_t hianyzik;
  size_t hiany = 0;
  bool celzott = false;
};

bool elerte(const celpont& goal) {
  return goal.hiany == 0 || (goal.celzott && goal.hianyzik == 0);
}

bool celba(const celpont& c, int32_t r) {
  return r == c.oszlop || (c.oszlopai && eleme(*c.oszlopai, r));
}

// Puts column r, not yet in z, into z and the queue; returns true when that
// reaches the goal.
bool lezartba(lezaro& e, halmaz& z, int32_t r, celpont& goal) {
  betesz(z, r);
  e.varolista.push_back(r);
  --goal.hiany;
  if (celba(goal, r)) --goal.hianyzik;
  return elerte(goal);
}

// Puts the closure of column r, when known, into z: it lies in the closure
// too, and its columns need not wait for their turn. Returns true when that
// reaches the goal.
bool egyesevel(lezaro& e, halmaz& z, int32_t r, celpont& goal) {
  if (e.egyes.empty() || e.egyes[size_t(r)].szavak.empty()) return false;
  const std::vector<uint64_t>& more = e.egyes[size_t(r)].szavak;
  std::vector<uint64_t>& added = e.uj.szavak;
  added.resize(more.size());
  e.munka += more.size();
  for (size_t i = 0; i < more.size(); ++i) {
    const uint64_t w = added[i] = more[i] & ~z.szavak[i];
    if (!w) continue;
    z.szavak[i] |= w;
    goal.hiany -= size_t(__builtin_popcountll(w));
    if (goal.oszlopai) {
      goal.hianyzik -= size_t(__builtin_popcountll(w & goal.oszlopai->szavak[i]));
    } else if (goal.oszlop >= 0 && size_t(goal.oszlop) >> 6 == i) {
      goal.hianyzik -= w >> (goal.oszlop & 63) & 1;
    }
  }
  if (elerte(goal)) return true;
  // Their own left-hand occurrences still count down the groups.
  for (size_t i = 0; i < added.size(); ++i) {
    for (uint64_t w = added[i]; w; w &= w - 1) {
      e.varolista.push_back(int32_t(i * 64 + size_t(__builtin_ctzll(w))));
    }
  }
  return false;
}

// Adds the members of group g to z; returns true when that reaches the goal.
bool elsut(lezaro& e, int32_t g, halmaz& z, celpont& goal) {
  for (uint32_t t = e.tag_kezdet[size_t(g)]; t < e.tag_kezdet[size_t(g) + 1]; ++t) {
    const int32_t m = e.tagok[t];
    ++e.munka;
    if (e.kihagy[size_t(m)]) continue;
    const int32_t r = e.jobb[size_t(m)];
    if (eleme(z, r)) continue;
    if (lezartba(e, z, r, goal) || egyesevel(e, z, r, goal)) return true;
  }
  return false;
}

// The closure of x into z, stopping when goal is reached; goal.hianyzik
// counts the goal's columns not in x, and is 0 for no goal.
bool zar(lezaro& e, const halmaz& x, halmaz& z, celpont goal) {
  z = x;
  e.munka += 3 * x.szavak.size();  // the copy, the count and the scan below
  goal.celzott = goal.hianyzik > 0;
  goal.hiany = e.oszlopszam - szamossag(x);
  if (goal.hiany == 0) return true;
  if (++e.most == 0) {
    std::fill(e.kor.begin(), e.kor.end(), 0);
    e.most = 1;
  }
  e.varolista.clear();
  for (int32_t c = kovetkezo_oszlop(x, 0); c >= 0; c = kovetkezo_oszlop(x, c + 1))
    e.varolista.push_back(c);
  for (size_t i = 0, n = e.varolista.size(); i < n; ++i) {
    if (egyesevel(e, z, e.varolista[i], goal)) return true;
  }
  for (int32_t g : e.ures_bal) {
    if (elsut(e, g, z, goal)) return true;
  }
  for (size_t i = 0; i < e.varolista.size(); ++i) {
    const size_t c = size_t(e.varolista[i]);
    e.munka += 1 + e.elo.kezdet[c + 1] - e.elo.kezdet[c];
    for (uint32_t k = e.elo.kezdet[c]; k < e.elo.kezdet[c + 1]; ++k) {
      const size_t g = size_t(e.elo.tagok[k]);
      if (e.kor[g] != e.most) {
        e.kor[g] = e.most;
        e.hatra[g] = e.bal_kezdet[g + 1] - e.bal_kezdet[g];
      }
      if (--e.hatra[g] == 0 && elsut(e, int32_t(g), z, goal)) return true;
    }
  }
  return !goal.celzott;
}

}  // namespace

void tobbel_zar(lezaro& e, const szabalyok& f, const tobbsor& t) {
  e.fd = f;
  e.tobbek = t;
}

halmaz bal_oszlopok(const lezaro& e) {
  halmaz out = halmazba(e.csoport_bal.data(), e.csoport_bal.data() + e.csoport_bal.size(),
                        e.oszlopszam);
  for (const halmaz& h : e.tobbek.bal) unio(out, h);
  for (const halmaz& h : e.tobbek.jobb) unio(out, h);
  return out;
}

bool lezartja(lezaro& e, const halmaz& x, halmaz& z, const halmaz* cel) {
  if (!e.tobbek.bal.empty()) {
    vegyes_lezart(e.tobbek, e.fd, x, e.oszlopszam, z, e.munka);
    return !cel || resze(*cel, z);
  }
  size_t hianyzik = 0;
  if (cel) {
    for (size_t i = 0; i < x.szavak.size(); ++i) {
      hianyzik += size_t(__builtin_popcountll(cel->szavak[i] & ~x.szavak[i]));
    }
    if (hianyzik == 0) {
      z = x;
      return true;
    }
  }
  return zar(e, x, z, celpont{cel, -1, hianyzik});
}

bool ures_lezart_lehet(const lezaro& e) {
  return !e.ures_bal.empty() ||
         std::any_of(e.tobbek.bal.begin(), e.tobbek.bal.end(),
                     [](const halmaz& x) { return ures(x); });
}

bool meghataroz(lezaro& e, const halmaz& x, int32_t a) {
  if (eleme(x, a)) return true;
  if (!e.tobbek.bal.empty()) {
    vegyes_lezart(e.tobbek, e.fd, x, e.oszlopszam, e.zarat, e.munka);
    return eleme(e.zarat, a);
  }
  return zar(e, x, e.zarat, celpont{nullptr, a, 1});
}

void egyes_lezartak(lezaro& e, uint64_t keret) {
  e.egyes.clear();
  const size_t words = szoszam(e.oszlopszam);
  if (e.oszlopszam * words > (size_t(64) << 20) / sizeof(uint64_t)) return;
  const uint64_t start = e.munka;
  e.egyes.resize(e.oszlopszam);
  halmaz x = ures_halmaz(e.oszlopszam), z;
  for (size_t c = 0; c < e.oszlopszam; ++c) {
    if (e.munka - start > keret) {
      e.egyes.clear();
      return;
    }
    betesz(x, int32_t(c));
    lezartja(e, x, z);
    e.egyes[c] = std::move(z);
    kivesz(x, int32_t(c));
  }
}

bool egyesbol(const lezaro& e, const halmaz& x, int32_t a) {
  if (e.egyes.empty()) return false;
  for (int32_t c = kovetkezo_oszlop(x, 0); c >= 0; c = kovetkezo_oszlop(x, c + 1)) {
    if (eleme(e.egyes[size_t(c)], a)) return true;
  }
  return false;
}
