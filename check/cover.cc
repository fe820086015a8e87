#include "check/cover.h"

namespace {

// X->A with every column of X that A does not need removed, one by one.
// False when the engine's work passes hatar first.
bool bal_szukit(lezaro& e, oszlopsor bal, int32_t a, uint64_t hatar, halmaz& x) {
  x = halmazba(bal.begin(), bal.end(), e.oszlopszam);
  for (int32_t b : bal) {
    if (e.munka > hatar) return false;
    kivesz(x, b);
    e.munka += x.szavak.size() + bal.size();
    if (!egyesbol(e, x, a) && !meghataroz(e, x, a)) betesz(x, b);
  }
  return true;
}

}  // namespace

int minimalis_fedes(const szabalyok& f, lezaro& e, uint64_t keret, szabalyok& fedes) {
  fedes = szabalyok{};
  const uint64_t start = e.munka;
  szabalyok reduced;
  halmaz x;
  for (size_t k = 0; k < darab(f); ++k) {
    if (!bal_szukit(e, bal(f, k), f.jobb[k], start + keret, x)) return 1;
    hozzaad(reduced, elemei(x), f.jobb[k]);
  }
  // Reduced left sides can make members equal; then the first one stays.
  reduced = lenyeg(reduced);
  const uint64_t used = e.munka - start;
  return nem_kovetkezok(reduced, e.oszlopszam, used > keret ? 0 : keret - used, e.munka,
                        fedes, false);
}

int nem_kovetkezok(const szabalyok& f, size_t oszlopszam, uint64_t keret, uint64_t& munka,
                   szabalyok& out, bool hatulrol) {
  out = szabalyok{};
  lezaro g = lezarot_epit(f, oszlopszam);
  halmaz x;
  int result = 0;
  for (size_t i = 0; i < darab(f); ++i) {
    const size_t k = hatulrol ? darab(f) - 1 - i : i;
    if (g.munka > keret) {
      result = 1;
      break;
    }
    const oszlopsor left = bal(f, k);
    x = halmazba(left.begin(), left.end(), oszlopszam);
    g.kihagy[k] = 1;
    if (!meghataroz(g, x, f.jobb[k])) g.kihagy[k] = 0;
  }
  munka += g.munka;
  if (result != 0) return 1;
  for (size_t k = 0; k < darab(f); ++k) {
    if (!g.kihagy[k]) hozzaad(out, bal(f, k), f.jobb[k]);
  }
  return 0;
}
