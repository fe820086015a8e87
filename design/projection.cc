#include "design/projection.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "check/cover.h"
#include "check/keys.h"
#include "check/subsets.h"

namespace {

// The members of e's list that can matter in R: the left side within R+
// (others never fire from a set of R's columns) and the right-hand column
// in R, or on the left side of such a member whose right side matters.
struct tagsor {
  std::vector<halmaz> bal;
  std::vector<int32_t> jobb;
  std::vector<char> el;                      // [member]: not yet dropped
  std::vector<std::vector<int32_t>> jobbja;  // [column]: members with it on the right
};

void felvesz(tagsor& t, halmaz x, int32_t a) {
  t.jobbja[size_t(a)].push_back(int32_t(t.jobb.size()));
  t.bal.push_back(std::move(x));
  t.jobb.push_back(a);
  t.el.push_back(1);
}

tagsor szamito_tagok(lezaro& e, const halmaz& r) {
  const size_t n = e.oszlopszam;
  halmaz reach;
  lezartja(e, r, reach);
  // Members that can fire, with the group of each.
  std::vector<std::pair<int32_t, int32_t>> firing;  // (group, member)
  std::vector<std::vector<int32_t>> by_right(n);
  halmaz x;
  for (size_t g = 0; g + 1 < e.bal_kezdet.size(); ++g) {
    bool fires = true;
    for (uint32_t i = e.bal_kezdet[g]; i < e.bal_kezdet[g + 1] && fires; ++i) {
      fires = eleme(reach, e.csoport_bal[i]);
    }
    e.munka += 1 + e.bal_kezdet[g + 1] - e.bal_kezdet[g];
    if (!fires) continue;
    for (uint32_t t = e.tag_kezdet[g]; t < e.tag_kezdet[g + 1]; ++t) {
      const int32_t m = e.tagok[t];
      if (e.kihagy[size_t(m)]) continue;
      by_right[size_t(e.jobb[size_t(m)])].push_back(int32_t(firing.size()));
      firing.push_back({int32_t(g), m});
    }
  }
  // Back from R: a member matters when its right side does.
  std::vector<char> matters(firing.size(), 0);
  std::vector<char> wanted(n, 0);
  std::vector<int32_t> queue = elemei(r);
  for (int32_t c : queue) wanted[size_t(c)] = 1;
  for (size_t q = 0; q < queue.size(); ++q) {
    for (int32_t k : by_right[size_t(queue[q])]) {
      matters[size_t(k)] = 1;
      const size_t g = size_t(firing[size_t(k)].first);
      e.munka += 1 + e.bal_kezdet[g + 1] - e.bal_kezdet[g];
      for (uint32_t i = e.bal_kezdet[g]; i < e.bal_kezdet[g + 1]; ++i) {
        const int32_t c = e.csoport_bal[i];
        if (!wanted[size_t(c)]) {
          wanted[size_t(c)] = 1;
          queue.push_back(c);
        }
      }
    }
  }
  tagsor out;
  out.jobbja.resize(n);
  for (size_t k = 0; k < firing.size(); ++k) {
    if (!matters[k]) continue;
    const size_t g = size_t(firing[k].first);
    const int32_t* first = e.csoport_bal.data() + e.bal_kezdet[g];
    felvesz(out, halmazba(first, e.csoport_bal.data() + e.bal_kezdet[g + 1], n),
            e.jobb[size_t(firing[k].second)]);
  }
  return out;
}

// Adds Z->B unless a member W->B with W within Z is there; drops the
// members V->B with Z within V.
void befoglal(tagsor& t, const halmaz& z, int32_t b, uint64_t& munka) {
  std::vector<int32_t>& same = t.jobbja[size_t(b)];
  for (int32_t k : same) {
    munka += z.szavak.size();
    if (t.el[size_t(k)] && resze(t.bal[size_t(k)], z)) return;
  }
  for (int32_t k : same) {
    munka += z.szavak.size();
    if (t.el[size_t(k)] && resze(z, t.bal[size_t(k)])) t.el[size_t(k)] = 0;
  }
  felvesz(t, z, b);
}

// Eliminates column c: every X->c and cY->B go, and X u Y -> B comes for
// each pair, unless trivial or implied by a member on a smaller left side.
void kivon(tagsor& t, int32_t c, uint64_t& munka) {
  std::vector<int32_t> into, from;
  for (size_t k = 0; k < t.jobb.size(); ++k) {
    if (!t.el[k]) continue;
    if (t.jobb[k] == c) into.push_back(int32_t(k));
    if (eleme(t.bal[k], c)) from.push_back(int32_t(k));
  }
  munka += t.jobb.size();
  for (int32_t k : into) t.el[size_t(k)] = 0;
  for (int32_t k : from) t.el[size_t(k)] = 0;
  halmaz z;
  for (int32_t i : into) {
    for (int32_t j : from) {
      const int32_t b = t.jobb[size_t(j)];
      z = t.bal[size_t(j)];
      kivesz(z, c);
      unio(z, t.bal[size_t(i)]);
      munka += z.szavak.size();
      if (!eleme(z, b)) befoglal(t, z, b, munka);
    }
  }
}

// The next column outside R to eliminate: the one that makes the fewest
// pairs, the least column of those.
int32_t kovetkezo(const tagsor& t, const halmaz& r, size_t n, uint64_t& munka) {
  std::vector<uint64_t> into(n, 0), from(n, 0);
  std::vector<char> seen(n, 0);
  for (size_t k = 0; k < t.jobb.size(); ++k) {
    if (!t.el[k]) continue;
    ++into[size_t(t.jobb[k])];
    seen[size_t(t.jobb[k])] = 1;
    for (int32_t c = kovetkezo_oszlop(t.bal[k], 0); c >= 0;
         c = kovetkezo_oszlop(t.bal[k], c + 1)) {
      ++from[size_t(c)];
      seen[size_t(c)] = 1;
    }
  }
  munka += t.jobb.size() + n;
  int32_t best = -1;
  for (size_t c = 0; c < n; ++c) {
    if (!seen[c] || eleme(r, int32_t(c))) continue;
    if (best < 0 || into[c] * from[c] < into[size_t(best)] * from[size_t(best)]) {
      best = int32_t(c);
    }
  }
  return best;
}

// out's members by the size of their left sides, then by their columns,
// then by the right-hand column.
szabalyok rendez(const szabalyok& f, size_t n) {
  std::vector<halmaz> lefts;
  for (size_t k = 0; k < darab(f); ++k) {
    lefts.push_back(halmazba(bal(f, k).begin(), bal(f, k).end(), n));
  }
  std::vector<size_t> order(darab(f));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    if (elobb(lefts[x], lefts[y])) return true;
    if (elobb(lefts[y], lefts[x])) return false;
    return f.jobb[x] < f.jobb[y];
  });
  szabalyok out;
  for (size_t k : order) hozzaad(out, bal(f, k), f.jobb[k]);
  return out;
}

// With multivalued dependencies closures have no member list to eliminate
// columns from: the sets of R's columns that can grow a closure are listed
// by size instead, none above a superkey of R, and each X->A with A in X+
// but in no closure of a set one smaller is kept. Returns 1 when e's work
// passed hatar, 2 when there are more than 64 such columns.
int felsorolva(lezaro& e, const halmaz& r, uint64_t hatar, szabalyok& out) {
  halmaz base = bal_oszlopok(e);
  metsz(base, r);
  const std::vector<int32_t> columns = elemei(base);
  if (columns.size() > 64) return 2;
  const halmaz jobbak = jobb_oszlopok(e);
  std::map<uint64_t, halmaz> before, now;  // the closures within R, by set
  std::vector<std::pair<uint64_t, int32_t>> found;
  halmaz x, z, old;
  auto look = [&](uint64_t mask) {  // whether X is a superkey of R
    x.szavak.assign(r.szavak.size(), 0);
    maszkot_betesz(x, columns, mask);
    const bool superkey = lezartja(e, x, z, &r);
    metsz(z, r);
    old = x;
    for (uint64_t rest = mask; rest; rest &= rest - 1) {
      const auto below = before.find(mask & ~(rest & -rest));
      if (below != before.end()) unio(old, below->second);
    }
    for (int32_t a = kovetkezo_oszlop(z, 0); a >= 0; a = kovetkezo_oszlop(z, a + 1)) {
      if (!eleme(old, a) && eleme(jobbak, a)) found.push_back({mask, a});
    }
    if (!superkey) now.emplace(mask, z);
    return superkey;
  };
  if (!look(0)) {
    before.swap(now);
    reszhalmazok sets;
    indit(sets, int(columns.size()));
    uint64_t mask = 0, counted = 0;
    int size = 1;
    while (ajanl(sets, mask)) {
      e.munka += sets.munka - counted;
      counted = sets.munka;
      if (e.munka > hatar) return 1;
      if (__builtin_popcountll(mask) != size) {
        ++size;
        before.clear();
        before.swap(now);
      }
      if (!look(mask)) el(sets, mask);
    }
  }
  for (const auto& [mask, a] : found) {
    x.szavak.assign(r.szavak.size(), 0);
    maszkot_betesz(x, columns, mask);
    hozzaad(out, elemei(x), a);
  }
  return 0;
}

int lezar_fedesse(lezaro& e, szabalyok within, uint64_t hatar, vetites& out) {
  const size_t n = e.oszlopszam;
  // Members on the largest left sides are tested first, so that those on
  // the smallest stay.
  within = rendez(lenyeg(within), n);
  szabalyok backwards;
  for (size_t k = darab(within); k-- > 0;)
    hozzaad(backwards, bal(within, k), within.jobb[k]);
  within = std::move(backwards);
  lezaro g = lezarot_epit(within, n);
  szabalyok cover;
  const int stop =
      minimalis_fedes(within, g, hatar > e.munka ? hatar - e.munka : 0, cover);
  e.munka += g.munka;
  if (stop != 0) {
    out.ok = akadaly::sajat;
    return 1;
  }
  out.tagok = rendez(cover, n);
  out.kesz = true;
  return 0;
}

int tobbel_vetit(lezaro& e, const halmaz& r, uint64_t hatar, vetites& out) {
  szabalyok within;
  const int stop = felsorolva(e, r, hatar, within);
  if (stop != 0) {
    out.ok = stop == 1 ? akadaly::sajat : akadaly::szeles;
    return 1;
  }
  return lezar_fedesse(e, within, hatar, out);
}

}  // namespace

int vetit(lezaro& e, const halmaz& r, uint64_t hatar, vetites& out) {
  out = vetites{};
  const size_t n = e.oszlopszam;
  if (!e.tobbek.bal.empty()) return tobbel_vetit(e, r, hatar, out);
  tagsor t = szamito_tagok(e, r);
  for (;;) {
    if (e.munka > hatar) {
      out.ok = akadaly::sajat;
      return 1;
    }
    const int32_t c = kovetkezo(t, r, n, e.munka);
    if (c < 0) break;
    kivon(t, c, e.munka);
  }
  szabalyok within;
  for (size_t k = 0; k < t.jobb.size(); ++k) {
    if (t.el[k]) hozzaad(within, elemei(t.bal[k]), t.jobb[k]);
  }
  return lezar_fedesse(e, within, hatar, out);
}

void vetitesek(lezaro& e, const std::vector<std::vector<int32_t>>& relaciok,
               uint64_t sema_keret, uint64_t keret, std::vector<vetites>& out) {
  out.assign(relaciok.size(), vetites{});
  std::map<std::vector<uint64_t>, size_t> done;  // rows with equal sets agree
  const uint64_t all = e.munka + keret;
  for (size_t i = 0; i < relaciok.size(); ++i) {
    const halmaz r = halmazba(relaciok[i].data(), relaciok[i].data() + relaciok[i].size(),
                              e.oszlopszam);
    const auto same = done.find(r.szavak);
    if (same != done.end()) {
      out[i] = out[same->second];
      continue;
    }
    const uint64_t own = e.munka + sema_keret;
    if (e.munka > all) {
      out[i].ok = akadaly::osszes;
    } else if (vetit(e, r, std::min(own, all), out[i]) == 1 && own >= all) {
      out[i].ok = akadaly::osszes;
    }
    done.emplace(r.szavak, i);
  }
}
