#include "split/data.h"

#include <algorithm>
#include <cassert>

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

bool resze(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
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

// The dependencies of fuggosegek that the rows of t break, each with its
// first two rows that show it; the rows grouped once for each left side.
std::vector<sertes> megszegettek(const adattabla& t, std::vector<sertes> fuggosegek,
                                 int hash_bitek) {
  std::stable_sort(fuggosegek.begin(), fuggosegek.end(),
                   [](const sertes& a, const sertes& b) { return a.bal < b.bal; });
  std::vector<sertes> out;
  const std::vector<uint32_t> mind = minden_sor(t);
  const size_t m = t.oszlopok.size();
  for (size_t i = 0; i < fuggosegek.size();) {
    size_t j = i;
    while (j < fuggosegek.size() && fuggosegek[j].bal == fuggosegek[i].bal) ++j;
    const std::vector<uint32_t> elso =
        csoportosit(t, mind, fuggosegek[i].bal, hash_bitek);
    for (size_t d = i; d < j; ++d) {
      const size_t a = size_t(fuggosegek[d].jobb);
      for (size_t r = 0; r < mind.size(); ++r) {
        if (t.kodok[size_t(elso[r]) * m + a] != t.kodok[r * m + a]) {
          sertes s = fuggosegek[d];
          s.sor1 = elso[r];
          s.sor2 = uint32_t(r);
          out.push_back(s);
          break;
        }
      }
    }
    i = j;
  }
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
  if (fedes.empty() || !megszegettek(f.t, fedes, hash_bitek).empty())
    f.sertesek = megszegettek(f.t, fuggosegek, hash_bitek);
  assert(felosztas_hibaja(f) == nullptr);
}
