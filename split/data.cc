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

// A foreign key from part a to part b when a holds a key of b (hivatkozott);
// of two parts that hold each other's, only the later references the
// earlier. Both are projections of the same rows, so a's values of the key
// are all in b; the engines check it again.
void idegeneket_vet(felosztas& f) {
  for (size_t a = 0; a < f.reszek.size(); ++a) {
    resz& r = f.reszek[a];
    r.idegenek.clear();
    for (size_t b = 0; b < f.reszek.size(); ++b) {
      if (a == b) continue;
      const int k = hivatkozott(r, f.reszek[b]);
      if (k < 0) continue;
      if (a < b && hivatkozott(f.reszek[b], r) >= 0) continue;
      r.idegenek.push_back(idegen_kulcs{b, f.reszek[b].kulcsok[size_t(k)].oszlopok});
    }
  }
}

}  // namespace

void adatokra(felosztas& f, const std::vector<sertes>& fuggosegek, int hash_bitek) {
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
  f.sertesek.clear();
  for (const sertes& s : fuggosegek) {
    sertes t = s;
    if (!fugg_tart(f.t, s.bal, s.jobb, t.sor1, t.sor2, hash_bitek))
      f.sertesek.push_back(t);
  }
  assert(felosztas_hibaja(f) == nullptr);
}
