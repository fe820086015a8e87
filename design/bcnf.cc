#include "design/bcnf.h"

#include <deque>

#include "check/keys.h"
#include "check/normal_forms.h"
#include "check/subsets.h"

namespace {

// The least violation X->A of S, by listing the sets of S's columns on some
// left side by size (only those can be the least X: a column on no left
// side adds nothing to a closure), none above a superkey of S.
struct keresett {
  lezaro& e;
  const halmaz& s;
  std::vector<int32_t> alap;
  bool van = false;
  uint64_t x = 0;
  int32_t a = -1;
  halmaz h, z;
};

// Looks at X; returns whether X is a superkey of S.
bool megnez(keresett& k, uint64_t mask) {
  k.h.szavak.assign(k.s.szavak.size(), 0);
  maszkot_betesz(k.h, k.alap, mask);
  if (lezartja(k.e, k.h, k.z, &k.s)) return true;
  metsz(k.z, k.s);
  elvesz(k.z, k.h);
  if (!ures(k.z) && (!k.van || maszk_elobb(mask, k.x))) {
    k.van = true;
    k.x = mask;
    k.a = kovetkezo_oszlop(k.z, 0);
  }
  return false;
}

// 0: none; 1: found; 2: e's work passed hatar; 3: too many columns.
int legkisebb(keresett& k, uint64_t hatar) {
  if (k.alap.size() > 64) return 3;
  if (megnez(k, 0)) return 0;
  if (k.van) return 1;
  reszhalmazok sets;
  indit(sets, int(k.alap.size()));
  uint64_t mask = 0, counted = 0;
  while (ajanl(sets, mask)) {
    k.e.munka += sets.munka - counted;
    counted = sets.munka;
    if (k.e.munka > hatar) return 2;
    // The least is of the least size that has one.
    if (k.van && __builtin_popcountll(mask) > __builtin_popcountll(k.x)) return 1;
    if (!megnez(k, mask)) el(sets, mask);
  }
  return k.van ? 1 : 0;
}

// Splits S on its least violation into the step's egyik and masik.
// Returns 0 (S is in BCNF), 1 (split), or 2 when e's work passed hatar, 3
// when S has too many columns on left sides to list their sets.
int hasit(lezaro& e, const std::vector<int32_t>& sema, const halmaz& jobbak,
          const halmaz& balok, uint64_t hatar, tervlepes& step) {
  const size_t n = e.oszlopszam;
  const halmaz s = halmazba(sema.data(), sema.data() + sema.size(), n);
  const dontes pairs = van_serto(e, s, jobbak, hatar);
  if (pairs == dontes::nem) return 0;
  if (e.munka > hatar) return 2;
  halmaz base = s;
  metsz(base, balok);
  keresett k{e, s, elemei(base), false, 0, -1, {}, {}};
  const int found = legkisebb(k, hatar);
  if (found != 1) return found;
  halmaz x = ures_halmaz(n), plus;
  maszkot_betesz(x, k.alap, k.x);
  lezartja(e, x, plus);
  halmaz one = plus, other = s;
  metsz(one, s);
  elvesz(other, plus);
  unio(other, x);
  step.fajta = lepesfajta::vagas;
  step.sema = sema;
  step.bal = elemei(x);
  step.jobbak = {k.a};
  step.egyik = elemei(one);
  step.masik = elemei(other);
  return 1;
}

}  // namespace

int bcnf_bont(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
              const tervezet& szintezis, const korlatok& keret, tervezet& out,
              std::string& hiba) {
  out = tervezet{};
  if (!szintezis.kesz) return nem_dontott(out, "a 3NF szintezis nem dolt el", false);
  const uint64_t hatar = e.munka + keret.bcnf;
  const halmaz jobbak = jobb_oszlopok(e);
  const halmaz balok = bal_oszlopok(e);
  tervlepes step;
  const int whole = hasit(e, sorszamok(m.oszlopok.size()), jobbak, balok, hatar, step);
  if (whole == 2) return nem_dontott(out, "egy BCNF-sertes keresese nem dolt el", true);
  if (whole == 3) return nem_dontott(out, tul_szeles, false);
  if (whole == 0) {  // U is in BCNF: it is its own design
    out.semak.push_back(sorszamok(m.oszlopok.size()));
    step = tervlepes{};
    step.fajta = lepesfajta::egesz;
    out.lepesek.push_back(std::move(step));
    out.kesz = true;
    return bizonyit(m, e, f, fedes, keret, hatar, out, hiba);
  }
  if (std::count(szintezis.formak.begin(), szintezis.formak.end(), 4) ==
      long(szintezis.semak.size())) {
    out = szintezis;
    out.lepesek.clear();
    tervlepes step;
    step.fajta = lepesfajta::marad;
    out.lepesek.push_back(std::move(step));
    return 0;
  }
  std::deque<std::vector<int32_t>> todo(szintezis.semak.begin(), szintezis.semak.end());
  while (!todo.empty()) {
    std::vector<int32_t> s = std::move(todo.front());
    todo.pop_front();
    tervlepes step;
    const int split = hasit(e, s, jobbak, balok, hatar, step);
    if (split == 2) return nem_dontott(out, "egy BCNF-sertes keresese nem dolt el", true);
    if (split == 3) return nem_dontott(out, tul_szeles, false);
    if (split == 0) {
      out.semak.push_back(std::move(s));
      continue;
    }
    todo.push_front(step.masik);
    todo.push_front(step.egyik);
    out.lepesek.push_back(std::move(step));
  }
  if (out.lepesek.empty()) {  // the test of pairs found each in BCNF
    tervlepes step;
    step.fajta = lepesfajta::marad;
    out.lepesek.push_back(std::move(step));
  }
  if (!tartalmazottak(e, hatar, out.semak, out.lepesek)) {
    return nem_dontott(out, "a semak osszevetese elerte a korlatot", true);
  }
  out.kesz = true;
  return bizonyit(m, e, f, fedes, keret, hatar, out, hiba);
}
