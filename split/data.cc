#include "split/data.h"

#include <algorithm>
#include <cassert>

#include "check/bitset.h"
#include "check/closure.h"
#include "check/rules.h"
#include "split/project.h"
#include "split/types.h"

namespace {

void kulcsokat_vet(const felosztas& f, resz& r, int hash_bitek) {
  for (reszkulcs& k : r.kulcsok) {
    k.tartja = megkulonboztet(f.t, r.sorai, k.oszlopok, k.sor1, k.sor2, hash_bitek);
    k.nullos = false;
    for (int32_t c : k.oszlopok) k.nullos = k.nullos || f.nullosak[size_t(c)];
  }
  // The primary key: the first key that holds, has a column and no NULL.
  r.elsodleges = false;
  for (size_t i = 0; i < r.kulcsok.size(); ++i) {
    const reszkulcs& k = r.kulcsok[i];
    if (k.tartja && !k.nullos && !k.oszlopok.empty()) {
      std::rotate(r.kulcsok.begin(), r.kulcsok.begin() + long(i),
                  r.kulcsok.begin() + long(i) + 1);
      r.elsodleges = true;
      break;
    }
  }
}

bool hivatkozhato(const reszkulcs& k) {
  return k.tartja && !k.nullos && !k.oszlopok.empty();
}

// The key of part b that part a references: its primary key when a holds
// it, else its first other key that holds, has no NULL and a holds; -1
// for none.
int hivatkozott(const resz& a, const resz& b) {
  for (size_t k = 0; k < b.kulcsok.size(); ++k)
    if ((k > 0 || b.elsodleges) && hivatkozhato(b.kulcsok[k]) &&
        resze(b.kulcsok[k].oszlopok, a.oszlopok))
      return int(k);
  return -1;
}

// Whether part a reaches part b through the foreign keys made so far.
bool eler(const felosztas& f, size_t a, size_t b, std::vector<bool>& latott) {
  if (a == b) return true;
  if (latott[a]) return false;
  latott[a] = true;
  for (const idegen_kulcs& i : f.reszek[a].idegenek)
    if (eler(f, i.cel, b, latott)) return true;
  return false;
}

// A foreign key from part a to part b when a holds a key of b (hivatkozott)
// and b does not reach a already: no cycle, so that the tables can be made
// in an order where each references only tables made before it. Both are
// projections of the same rows, so a's values of the key are all in b; the
// engines check it again.
void idegeneket_vet(felosztas& f) {
  for (resz& r : f.reszek) r.idegenek.clear();
  for (size_t a = 0; a < f.reszek.size(); ++a) {
    for (size_t b = 0; b < f.reszek.size(); ++b) {
      if (a == b) continue;
      const int k = hivatkozott(f.reszek[a], f.reszek[b]);
      std::vector<bool> latott(f.reszek.size(), false);
      if (k < 0 || eler(f, b, a, latott)) continue;
      f.reszek[a].idegenek.push_back(
          idegen_kulcs{b, f.reszek[b].kulcsok[size_t(k)].oszlopok});
    }
  }
}

// The closure engine of what the rows are known to bear, for the checks of
// megszegettek: first, for each key of a part that holds on the data, the
// key -> each column of the part (two source rows that agree on the key
// project to one row of the part, which the key tells apart from the
// others, so they agree on the whole part); then the dependencies d, each
// left out until the rows are found to bear it. What follows from
// dependencies a table bears, it bears too (Armstrong's rules are sound
// on any set of rows), so a dependency in the closure needs no look at the
// rows.
lezaro tudottak(const felosztas& f, const std::vector<sertes>& d, size_t& kulcsszabaly) {
  szabalyok sz;
  for (const resz& r : f.reszek)
    for (const reszkulcs& k : r.kulcsok)
      if (k.tartja)
        for (int32_t c : r.oszlopok) hozzaad(sz, k.oszlopok, c);
  kulcsszabaly = darab(sz);
  for (const sertes& s : d) hozzaad(sz, s.bal, s.jobb);
  lezaro e = lezarot_epit(sz, f.t.oszlopok.size());
  for (size_t i = kulcsszabaly; i < darab(sz); ++i) e.kihagy[i] = 1;
  return e;
}

// The dependencies of fuggosegek that f's rows break, each with its first
// two rows that show it, in the order of their left sides. One that follows
// from what the rows already bear (tudottak) is not looked at; the rows are
// grouped once for each left side left, the smaller left sides first, so
// that what they are found to bear spares the larger ones.
std::vector<sertes> megszegettek(const felosztas& f, std::vector<sertes> fuggosegek,
                                 int hash_bitek) {
  std::stable_sort(fuggosegek.begin(), fuggosegek.end(),
                   [](const sertes& a, const sertes& b) { return a.bal < b.bal; });
  const adattabla& t = f.t;
  const size_t m = t.oszlopok.size();
  size_t elotte = 0;
  lezaro e = tudottak(f, fuggosegek, elotte);
  // The left sides' first dependencies, smaller sides first.
  std::vector<size_t> kezdetek;
  for (size_t i = 0; i < fuggosegek.size(); ++i)
    if (i == 0 || fuggosegek[i].bal != fuggosegek[i - 1].bal) kezdetek.push_back(i);
  std::stable_sort(kezdetek.begin(), kezdetek.end(), [&](size_t a, size_t b) {
    return fuggosegek[a].bal.size() < fuggosegek[b].bal.size();
  });
  std::vector<bool> megszegett(fuggosegek.size(), false);
  const std::vector<uint32_t> mind = minden_sor(t);
  for (size_t i : kezdetek) {
    const std::vector<int32_t>& x = fuggosegek[i].bal;
    const halmaz hx = halmazba(x.data(), x.data() + x.size(), m);
    std::vector<size_t> nezendo;
    for (size_t d = i; d < fuggosegek.size() && fuggosegek[d].bal == x; ++d)
      if (!meghataroz(e, hx, fuggosegek[d].jobb)) nezendo.push_back(d);
    if (nezendo.empty()) continue;
    const std::vector<uint32_t> elso = csoportosit(t, mind, x, hash_bitek);
    for (size_t d : nezendo) {
      sertes& s = fuggosegek[d];
      const size_t a = size_t(s.jobb);
      for (size_t r = 0; r < mind.size() && !megszegett[d]; ++r) {
        if (t.kodok[size_t(elso[r]) * m + a] != t.kodok[r * m + a]) {
          s.sor1 = elso[r];
          s.sor2 = uint32_t(r);
          megszegett[d] = true;
        }
      }
      if (!megszegett[d]) e.kihagy[elotte + d] = 0;
    }
  }
  std::vector<sertes> out;
  for (size_t d = 0; d < fuggosegek.size(); ++d)
    if (megszegett[d]) out.push_back(fuggosegek[d]);
  return out;
}

}  // namespace

void adatokra(felosztas& f, const std::vector<sertes>& fuggosegek,
              const std::vector<sertes>& fedes, int hash_bitek) {
  const size_t m = f.t.oszlopok.size();
  f.tipusok.assign(m, tipus::szoveg);
  f.nullosak.assign(m, false);
  for (size_t c = 0; c < m; ++c) {
    bool nullos = false;
    f.tipusok[c] = tipust_kovetkeztet(f.t.szotarak[c], nullos);
    f.nullosak[c] = nullos;
  }
  const std::vector<uint32_t> mind = minden_sor(f.t);
  for (resz& r : f.reszek) {
    r.sorai = kulonbozok(f.t, mind, r.oszlopok, hash_bitek);
    kulcsokat_vet(f, r, hash_bitek);
  }
  idegeneket_vet(f);
  // A cover the rows bear implies every dependency: they bear them all.
  f.sertesek.clear();
  if (fedes.empty() || !megszegettek(f, fedes, hash_bitek).empty())
    f.sertesek = megszegettek(f, fuggosegek, hash_bitek);
  assert(felosztas_hibaja(f) == nullptr);
}
