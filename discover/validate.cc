/*
 * Tests X->A for many A in one pass over the rows. igazol picks the column of X with the fewest
 * rows in classes and sends each of its classes through osztalyt_vizsgal, which groups the rows by
 * the remaining columns and then runs the exact check, the approximate check or both over those
 * groups. Right sides still undecided sit in the two open sets of munkafolyamat; a failure takes
 * its side out, and the run ends early once both are empty. The csoportosito passed in keeps its
 * tables from call to call, so its round number and zeroed counters must be left consistent.
 */
#include "discover/validate.h"

#include <algorithm>

namespace {

bool pontos(const tures& e) { return e.szamlalo == 0; }

// Whether removing torlendo of sorok rows stays within e.
bool turheto(const tures& e, uint64_t torlendo, size_t sorok) {
  // Multiplied across, so that no division rounds. With e = 1/100 and 250 rows, 2 rows pass (200
  // <= 250) and 3 do not (300 > 250).
  return szorzat(torlendo, e.nevezo) <= szorzat(e.szamlalo, sorok);
}

// Plain equality of codes, so two -1 would match; csoportosit keeps rows with a negative key code
// out before it calls this.
bool azonos_kulcs(const rekordok& d, size_t a, size_t b, const std::vector<int>& oszlopok) {
  const int32_t* x = d.kodok.data() + a * size_t(d.oszlopszam);
  const int32_t* y = d.kodok.data() + b * size_t(d.oszlopszam);
  for (int c : oszlopok) {
    if (x[c] != y[c]) return false;
  }
  return true;
}

struct munkafolyamat {
  const rekordok& d;
  const tures& e;
  csoportosito& cs;
  igazolas& out;
  uint64_t& munka;
  oszlopkeszlet nyitott_pontos, nyitott_kozelito;
};

void elbukik(munkafolyamat& w, int a) {
  kivesz(w.nyitott_pontos, a);
  kivesz(w.nyitott_kozelito, a);
  betesz(w.out.rossz, a);
}

// Assigns each row of a class its group by the key columns (cs.csoportja,
// -1 for a row alone), each group's first row in cs.csoport_elso. Returns
// the number of groups.
int32_t csoportosit(munkafolyamat& w, const int32_t* sorok, size_t n,
                    const std::vector<int>& kulcs) {
  const rekordok& d = w.d;
  csoportosito& cs = w.cs;
  cs.csoport_elso.clear();
  cs.csoportja.assign(n, 0);
  if (kulcs.empty()) {
    cs.csoport_elso.push_back(sorok[0]);
    return 1;
  }
  const size_t m = size_t(d.oszlopszam);
  w.munka += n * kulcs.size();
  // Few rows: each compared with the groups so far.
  const bool keves = n <= 8;
  // A power of two, so that a mask can replace a modulo, and at least twice n, so that a probe is
  // sure to meet a free slot: n = 20 gives 64.
  size_t meret = 16;
  if (!keves) {
    while (meret < 2 * n) meret *= 2;
    if (cs.hely_kor.size() < meret) {
      cs.hely_kor.assign(meret, 0);
      cs.hely_csoport.assign(meret, 0);
      cs.kor = 0;
    }
    // A new round empties the table without touching it, as slots of older rounds count as free.
    // When the counter wraps to 0, old marks could match again, so they are wiped and the count
    // restarts at 1.
    if (++cs.kor == 0) {
      std::fill(cs.hely_kor.begin(), cs.hely_kor.end(), 0);
      cs.kor = 1;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t r = size_t(sorok[i]);
    const int32_t* sor = d.kodok.data() + r * m;
    bool egyedul = false;
    for (int c : kulcs) egyedul |= sor[c] < 0;
    if (egyedul) {
      cs.csoportja[i] = -1;
      continue;
    }
    int32_t g = -1;
    if (keves) {
      for (size_t k = 0; k < cs.csoport_elso.size() && g < 0; ++k) {
        if (azonos_kulcs(d, size_t(cs.csoport_elso[k]), r, kulcs)) g = int32_t(k);
      }
    } else {
      size_t h = sor_hash(d, r, kulcs, cs.hash_bitek) & (meret - 1);
      for (; cs.hely_kor[h] == cs.kor; h = (h + 1) & (meret - 1)) {
        ++w.munka;
        const int32_t k = cs.hely_csoport[h];
        if (azonos_kulcs(d, size_t(cs.csoport_elso[size_t(k)]), r, kulcs)) {
          g = k;
          break;
        }
        ++cs.utkozes;
      }
      if (g < 0) {
        cs.hely_kor[h] = cs.kor;
        cs.hely_csoport[h] = int32_t(cs.csoport_elso.size());
      }
    }
    if (g < 0) {
      g = int32_t(cs.csoport_elso.size());
      cs.csoport_elso.push_back(int32_t(r));
    }
    cs.csoportja[i] = g;
  }
  return int32_t(cs.csoport_elso.size());
}

// Exact sides: each row against its group's first row.
void pontosan(munkafolyamat& w, const int32_t* sorok, size_t n) {
  const rekordok& d = w.d;
  for (size_t i = 0; i < n && !ures(w.nyitott_pontos); ++i) {
    const int32_t g = w.cs.csoportja[i];
    if (g < 0) continue;
    const size_t elso = size_t(w.cs.csoport_elso[size_t(g)]), r = size_t(sorok[i]);
    if (elso == r) continue;
    const oszlopkeszlet nyitott = w.nyitott_pontos;
    bool eltert = false;
    for (int a = kovetkezo_oszlop(nyitott, 0); a >= 0; a = kovetkezo_oszlop(nyitott, a + 1)) {
      ++w.munka;
      const int32_t x = kodja(d, elso, a);
      // A first row with -1 is alone in its class for a, so it differs from each other row, even
      // one that also has -1.
      if (x < 0 || x != kodja(d, r, a)) {
        elbukik(w, a);
        eltert = true;
      }
    }
    if (eltert) {
      const oszlopkeszlet s = egyezes(d, elso, r);
      if (std::find(w.out.egyezesek.begin(), w.out.egyezesek.end(), s) ==
          w.out.egyezesek.end())
        w.out.egyezesek.push_back(s);
    }
  }
}

// Approximate sides: the rows of each group outside its most frequent value.
void kozelitoen(munkafolyamat& w, const int32_t* sorok, size_t n, int32_t csoportok) {
  const rekordok& d = w.d;
  csoportosito& cs = w.cs;
  // The rows by group, groups in order.
  cs.hely.assign(size_t(csoportok) + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    if (cs.csoportja[i] >= 0) ++cs.hely[size_t(cs.csoportja[i]) + 1];
  }
  for (size_t g = 0; g < size_t(csoportok); ++g) cs.hely[g + 1] += cs.hely[g];
  cs.rendezett.assign(size_t(cs.hely.back()), 0);
  {
    std::vector<int32_t> kov(cs.hely.begin(), cs.hely.end() - 1);
    for (size_t i = 0; i < n; ++i) {
      if (cs.csoportja[i] >= 0) cs.rendezett[size_t(kov[size_t(cs.csoportja[i])]++)] = sorok[i];
    }
  }
  const oszlopkeszlet nyitott = w.nyitott_kozelito;
  for (int a = kovetkezo_oszlop(nyitott, 0); a >= 0; a = kovetkezo_oszlop(nyitott, a + 1)) {
    uint64_t& torlendo = w.out.torlendo[size_t(a)];
    for (size_t g = 0; g < size_t(csoportok); ++g) {
      const int32_t* eleje = cs.rendezett.data() + cs.hely[g];
      const size_t hossz = size_t(cs.hely[g + 1] - cs.hely[g]);
      if (hossz < 2) continue;
      w.munka += 2 * hossz;
      uint32_t legtobb = 0;
      for (size_t i = 0; i < hossz; ++i) {
        const int32_t k = kodja(d, size_t(eleje[i]), a);
        // A negative code is a value held by one row and counts 1. Codes 4, 4, 7, -1 give legtobb
        // 2, so 2 rows are to be deleted.
        legtobb = std::max(legtobb, k < 0 ? 1u : ++cs.szamlalo[size_t(k)]);
      }
      // Only the counters touched are cleared, which leaves the whole array zero for the next
      // group at a cost set by the group's size.
      for (size_t i = 0; i < hossz; ++i) {
        const int32_t k = kodja(d, size_t(eleje[i]), a);
        if (k >= 0) cs.szamlalo[size_t(k)] = 0;
      }
      torlendo += hossz - legtobb;
    }
    // torlendo sums over the classes seen so far and never shrinks, so a side over the limit can
    // fail at once; its count is then a partial one.
    if (!turheto(w.e, torlendo, d.sorok)) elbukik(w, a);
  }
}

void osztalyt_vizsgal(munkafolyamat& w, const int32_t* sorok, size_t n,
                      const std::vector<int>& kulcs) {
  if (n < 2) return;
  const int32_t csoportok = csoportosit(w, sorok, n, kulcs);
  w.munka += n;
  if (!ures(w.nyitott_pontos)) pontosan(w, sorok, n);
  if (!ures(w.nyitott_kozelito)) kozelitoen(w, sorok, n, csoportok);
}

}  // namespace

oszlopkeszlet egyezes(const rekordok& d, size_t a, size_t b) {
  oszlopkeszlet s;
  const size_t m = size_t(d.oszlopszam);
  const int32_t* x = d.kodok.data() + a * m;
  const int32_t* y = d.kodok.data() + b * m;
  for (size_t c = 0; c < m; ++c) {
    if (x[c] >= 0 && x[c] == y[c]) betesz(s, int(c));
  }
  return s;
}

void igazol(const rekordok& d, const oszlopkeszlet& bal, const oszlopkeszlet& jobbak,
            const tures& e, csoportosito& cs, igazolas& out, uint64_t& munka) {
  out.jo = oszlopkeszlet{};
  out.rossz = oszlopkeszlet{};
  out.torlendo.assign(size_t(d.oszlopszam) + 1, 0);
  out.egyezesek.clear();
  munkafolyamat w{d, e, cs, out, munka, jobbak, oszlopkeszlet{}};
  if (!pontos(e)) {
    w.nyitott_kozelito = jobbak;
    kivesz(w.nyitott_kozelito, d.oszlopszam);
    // What is left is the row column, if it was asked for; it stays exact whatever the tolerance.
    w.nyitott_pontos = kulonbseg(jobbak, w.nyitott_kozelito);
  }
  size_t osztalyok = 0;
  for (int c = 0; c < d.oszlopszam; ++c) osztalyok = std::max(osztalyok, osztalyszam(d, c));
  if (cs.szamlalo.size() < osztalyok) cs.szamlalo.assign(osztalyok, 0);

  const std::vector<int> oszlopok = oszlopai(bal);
  if (oszlopok.empty()) {
    if (cs.mind.size() != d.sorok) {
      cs.mind.resize(d.sorok);
      for (size_t r = 0; r < d.sorok; ++r) cs.mind[r] = int32_t(r);
    }
    osztalyt_vizsgal(w, cs.mind.data(), d.sorok, {});
  } else {
    // The column with the fewest rows in classes leads: the rows outside
    // its classes are alone in X.
    int elso = oszlopok[0];
    for (int c : oszlopok) {
      if (d.sorai[c].size() < d.sorai[elso].size()) elso = c;
    }
    std::vector<int> kulcs;
    for (int c : oszlopok) {
      // The rows of one class of elso agree on it already, so it drops out of the key; when X is a
      // single column the key is empty and each class is one group.
      if (c != elso) kulcs.push_back(c);
    }
    const std::vector<uint32_t>& kezdet = d.kezdet[elso];
    for (size_t k = 0; k + 1 < kezdet.size(); ++k) {
      if (ures(w.nyitott_pontos) && ures(w.nyitott_kozelito)) break;
      osztalyt_vizsgal(w, d.sorai[elso].data() + kezdet[k], kezdet[k + 1] - kezdet[k], kulcs);
    }
  }
  // Sides not refuted hold. A break from the loop means none were left open, so it cannot let an
  // untested side through.
  out.jo = kulonbseg(jobbak, out.rossz);
}
