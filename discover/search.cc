#include "discover/search.h"

#include <algorithm>
#include <cassert>

#include "driver/messages.h"
#include "input/text.h"

bool elobb(const oszlopkeszlet& a, const oszlopkeszlet& b) {
  const int x = szamossag(a), y = szamossag(b);
  if (x != y) return x < y;
  for (int c = 0; c < 256; c += 64) {
    const uint64_t wa = a.w[c >> 6], wb = b.w[c >> 6];
    if (wa == wb) continue;
    // The first column where they differ belongs to the earlier set.
    const uint64_t kulon = wa ^ wb;
    return (wa >> __builtin_ctzll(kulon)) & 1;
  }
  return false;
}

namespace {

// A round of sampling is worth another while it finds a new agree set in
// so many comparisons at most.
const double keves_hozam = 1.0 / 10000;

uint64_t osszes_munka(const feltaras& f) { return f.munka + f.fa.munka; }

bool pontos(const feltaras& f) { return f.k.e.szamlalo == 0; }

// S refutes S->A for every A outside it and for the row column; with a
// tolerance only for the row column, which is always exact.
void egyezest_alkalmaz(feltaras& f, const oszlopkeszlet& s) {
  const int m = f.d.oszlopszam;
  oszlopkeszlet jobbak;
  if (pontos(f)) jobbak = kulonbseg(elso_oszlopok(m), s);
  betesz(jobbak, m);
  ++f.cafolat;
  cafol(f.fa, s, jobbak);
}

// One round: the rows of each class of column c compared with the row
// tavolsag[c] places on.
void mintavetel_kor(feltaras& f, int c) {
  const rekordok& d = f.d;
  const uint32_t w = f.tavolsag[c]++;
  const std::vector<uint32_t>& kezdet = d.kezdet[c];
  const std::vector<int32_t>& sorai = d.sorai[c];
  const oszlopkeszlet mind = elso_oszlopok(d.oszlopszam);
  uint64_t osszevetes = 0;
  std::vector<oszlopkeszlet> ujak;
  for (size_t k = 0; k + 1 < kezdet.size(); ++k) {
    for (uint32_t i = kezdet[k]; i + w < kezdet[k + 1]; ++i) {
      ++osszevetes;
      const oszlopkeszlet s = egyezes(d, size_t(sorai[i]), size_t(sorai[i + w]));
      if (s != mind && f.egyezesek.insert(s).second) ujak.push_back(s);
    }
  }
  f.munka += osszevetes * uint64_t(d.oszlopszam);
  f.hozam[c] = osszevetes == 0 ? -1 : double(ujak.size()) / double(osszevetes);
  // The largest first: they refute the most, and a subset of one applied
  // before changes nothing.
  std::sort(ujak.begin(), ujak.end(), [](const oszlopkeszlet& a, const oszlopkeszlet& b) {
    return elobb(b, a);
  });
  for (const oszlopkeszlet& s : ujak) egyezest_alkalmaz(f, s);
}

void befejez(feltaras& f) {
  // A search to its end has searched every size it was asked for.
  if (f.teljes) f.teljes_szint = f.k.max_bal < 0 ? f.d.oszlopszam : f.k.max_bal;
  // What was found at the size that was not done is dropped.
  const int meret = f.teljes_szint;
  auto nagy = [meret](const oszlopkeszlet& k) { return szamossag(k) > meret; };
  f.leletek.erase(std::remove_if(f.leletek.begin(), f.leletek.end(),
                                 [&](const lelet& l) { return nagy(l.bal); }),
                  f.leletek.end());
  f.kulcsok.erase(std::remove_if(f.kulcsok.begin(), f.kulcsok.end(), nagy), f.kulcsok.end());
  std::sort(f.leletek.begin(), f.leletek.end(), [](const lelet& a, const lelet& b) {
    if (a.bal != b.bal) return elobb(a.bal, b.bal);
    return a.jobb < b.jobb;
  });
  std::sort(f.kulcsok.begin(), f.kulcsok.end(), elobb);
  f.tagok.clear();
  f.egyezesek.clear();
  f.fazis = feltarasi_fazis::kesz;
  f.kesz = true;
}

// Validates one left side, and applies what refuted it.
void bal_oldalt_igazol(feltaras& f, const oszlopkeszlet& bal) {
  const oszlopkeszlet jobbak = jobbjai(f.fa, bal);
  if (ures(jobbak)) return;
  const int m = f.d.oszlopszam;
  ++f.validalas;
  igazol(f.d, bal, jobbak, f.k.e, f.cs, f.ig, f.munka);
  for (int a = kovetkezo_oszlop(f.ig.jo, 0); a >= 0; a = kovetkezo_oszlop(f.ig.jo, a + 1)) {
    if (a == m) {
      f.kulcsok.push_back(bal);
    } else {
      f.leletek.push_back({bal, a, f.ig.torlendo[size_t(a)]});
    }
  }
  // Copies: applying a refutation may validate nothing, but f.ig is reused.
  const std::vector<oszlopkeszlet> egyezesek = f.ig.egyezesek;
  oszlopkeszlet kozelito_rossz = f.ig.rossz;
  for (const oszlopkeszlet& s : egyezesek) egyezest_alkalmaz(f, s);
  if (!pontos(f)) {
    kivesz(kozelito_rossz, m);
    if (!ures(kozelito_rossz)) {
      ++f.cafolat;
      cafol(f.fa, bal, kozelito_rossz);
    }
  }
  assert(ures(metszet(jobbjai(f.fa, bal), f.ig.rossz)));
}

// The next level, or the end.
void szint_vege(feltaras& f) {
  f.teljes_szint = f.szint;
  const int legnagyobb = f.k.max_bal < 0 ? f.d.oszlopszam : f.k.max_bal;
  if (f.szint >= legnagyobb || !van_nagyobb(f.fa, f.szint)) {
    befejez(f);
    return;
  }
  ++f.szint;
  f.tagok.clear();
  f.kovetkezo = 0;
  // The tree keeps the nodes of members refuted; rebuilt when they abound.
  if (f.fa.csucsok.size() > 1024) {
    const uint64_t munka = f.fa.munka;
    tomorit(f.fa);
    f.fa.munka = munka;
  }
  f.tagok = szint_tagjai(f.fa, f.szint);
}

void szint_lepes(feltaras& f) {
  const uint64_t eleje = osszes_munka(f);
  // About this much work a step, so that progress is shown often.
  const uint64_t lepesnyi = 20000000;
  while (f.kovetkezo < f.tagok.size() && osszes_munka(f) - eleje < lepesnyi) {
    bal_oldalt_igazol(f, f.tagok[f.kovetkezo++]);
    // The empty left side is always searched: a pass over the rows for each
    // column, no more than reading them took.
    if (f.szint > 0 && osszes_munka(f) > f.keret) {
      f.teljes = false;
      befejez(f);
      return;
    }
  }
  if (f.kovetkezo == f.tagok.size()) szint_vege(f);
}

void mintavetel_lepes(feltaras& f) {
  int legjobb = -1;
  for (int c = 0; c < f.d.oszlopszam; ++c) {
    if (f.hozam[c] >= keves_hozam && (legjobb < 0 || f.hozam[c] > f.hozam[legjobb]))
      legjobb = c;
  }
  if (legjobb < 0 || !f.k.beallitas.mintavetel || osszes_munka(f) > f.keret / 4) {
    f.fazis = feltarasi_fazis::szintek;
    f.szint = 0;
    f.tagok = szint_tagjai(f.fa, 0);
    f.kovetkezo = 0;
    return;
  }
  mintavetel_kor(f, legjobb);
}

}  // namespace

void feltaras_kezd(feltaras& f, std::vector<int32_t>&& kodok, size_t sorok,
                   const std::vector<int32_t>& ertekszam, const feltaras_kerdes& k) {
  f = feltaras{};
  f.k = k;
  rekordokat_epit(f.d, std::move(kodok), sorok, ertekszam, k.beallitas.hash_bitek);
  const int m = f.d.oszlopszam;
  f.cs.hash_bitek = k.beallitas.hash_bitek;
  fat_kezd(f.fa, m, m + 1, k.max_bal < 0 ? 255 : k.max_bal);
  f.keret = k.alap + k.cellankent * uint64_t(sorok) * uint64_t(std::max(m, 1));
  f.tavolsag.assign(size_t(m), 1);
  f.hozam.assign(size_t(m), 1.0);
  f.munka = sorok * uint64_t(m);
}

void lep(feltaras& f) {
  switch (f.fazis) {
    case feltarasi_fazis::mintavetel: mintavetel_lepes(f); break;
    case feltarasi_fazis::szintek: szint_lepes(f); break;
    case feltarasi_fazis::kesz: break;
  }
}

void feltar(feltaras& f) {
  while (!f.kesz) lep(f);
}

std::string feltaras_allapota(const feltaras& f) {
  switch (f.fazis) {
    case feltarasi_fazis::mintavetel: return _("sorparok mintavetele");
    case feltarasi_fazis::szintek:
      return formaz(
          P_("%d oszlopos bal oldalak: %zu/%zu", "%d oszlopos bal oldalak: %zu/%zu",
             static_cast<unsigned long>(f.szint)),
          f.szint, f.kovetkezo, f.tagok.size());
    case feltarasi_fazis::kesz: break;
  }
  return _("kesz");
}
