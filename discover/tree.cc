/*
 * Keeps families of column sets in a prefix tree held in one vector, nodes joined by index as
 * first child and next sibling, so that the path from the root spells a left side in rising column
 * order. Searches skip a branch whose alatt lacks the right side asked for, so each insertion
 * widens alatt along its whole path. A refutation takes members off their nodes but leaves the
 * nodes standing; tomorit later rebuilds the tree from the members alone. fat_kezd must run first,
 * since the other functions take node 0 to exist.
 */
#include "discover/tree.h"

#include <algorithm>
#include <cassert>

namespace {

using csucs = jeloltfa::csucs;

// The child of node n by column c, made when there is none.
int32_t gyereke(jeloltfa& fa, int32_t n, int c) {
  // Siblings stay sorted: with children 2 and 5 and c = 3, elozo stops on 2 and g on 5, and the
  // new node goes between them. elozo stays -1 when the new node comes first, and the parent's
  // elso is changed instead.
  int32_t elozo = -1, g = fa.csucsok[n].elso;
  while (g >= 0 && fa.csucsok[g].oszlop < c) {
    elozo = g;
    g = fa.csucsok[g].testver;
  }
  if (g >= 0 && fa.csucsok[g].oszlop == c) return g;
  const int32_t uj = int32_t(fa.csucsok.size());
  csucs cs;
  cs.oszlop = c;
  cs.testver = g;
  fa.csucsok.push_back(cs);  // may move the nodes: indexes only from here
  (elozo < 0 ? fa.csucsok[n].elso : fa.csucsok[elozo].testver) = uj;
  return uj;
}

// Descends only by columns of k, so each node reached spells a subset of k and a jobb found there
// settles the answer. An alatt too wide costs only extra visits; one too narrow would hide a
// member.
bool van_resze_innen(jeloltfa& fa, int32_t n, const oszlopkeszlet& k, int jobb) {
  ++fa.munka;
  const csucs& cs = fa.csucsok[n];
  if (eleme(cs.jobb, jobb)) return true;
  for (int32_t g = cs.elso; g >= 0; g = fa.csucsok[g].testver) {
    const csucs& gy = fa.csucsok[g];
    if (eleme(k, gy.oszlop) && eleme(gy.alatt, jobb) && van_resze_innen(fa, g, k, jobb))
      return true;
  }
  return false;
}

struct levett {
  oszlopkeszlet bal, jobbak;
};

// Takes the right sides of jobbak off the members inside s below node n,
// whose left side is bal, listing what it took; alatt made exact on the way.
void levesz(jeloltfa& fa, int32_t n, oszlopkeszlet& bal, const oszlopkeszlet& s,
            const oszlopkeszlet& jobbak, std::vector<levett>& out) {
  ++fa.munka;
  csucs& cs = fa.csucsok[n];
  const oszlopkeszlet le = metszet(cs.jobb, jobbak);
  if (!ures(le)) {
    out.push_back({bal, le});
    cs.jobb = kulonbseg(cs.jobb, le);
  }
  // Built up again from what is left here and in the children, so a child's alatt must be read
  // after the recursion into it has shrunk it. A child not entered gives the alatt it had.
  oszlopkeszlet alatt = fa.csucsok[n].jobb;
  for (int32_t g = fa.csucsok[n].elso; g >= 0; g = fa.csucsok[g].testver) {
    const int c = fa.csucsok[g].oszlop;
    if (eleme(s, c) && !ures(metszet(fa.csucsok[g].alatt, jobbak))) {
      betesz(bal, c);
      levesz(fa, g, bal, s, jobbak, out);
      kivesz(bal, c);
    }
    alatt = unio(alatt, fa.csucsok[g].alatt);
  }
  fa.csucsok[n].alatt = alatt;
}

// The depth equals the number of columns in bal, so the walk stops at meret without looking
// deeper. Going down before going sideways yields lexicographic order: {0, 3} comes before {1, 2}.
void gyujt(const jeloltfa& fa, int32_t n, oszlopkeszlet& bal, int melyseg, int meret,
           std::vector<oszlopkeszlet>& out) {
  const csucs& cs = fa.csucsok[n];
  if (melyseg == meret) {
    if (!ures(cs.jobb)) out.push_back(bal);
    return;
  }
  for (int32_t g = cs.elso; g >= 0; g = fa.csucsok[g].testver) {
    if (ures(fa.csucsok[g].alatt)) continue;
    betesz(bal, fa.csucsok[g].oszlop);
    gyujt(fa, g, bal, melyseg + 1, meret, out);
    kivesz(bal, fa.csucsok[g].oszlop);
  }
}

bool van_nagyobb_innen(const jeloltfa& fa, int32_t n, int melyseg, int meret) {
  const csucs& cs = fa.csucsok[n];
  if (melyseg > meret && !ures(cs.jobb)) return true;
  for (int32_t g = cs.elso; g >= 0; g = fa.csucsok[g].testver) {
    if (!ures(fa.csucsok[g].alatt) && van_nagyobb_innen(fa, g, melyseg + 1, meret))
      return true;
  }
  return false;
}

void tagok(const jeloltfa& fa, int32_t n, oszlopkeszlet& bal, std::vector<levett>& out) {
  const csucs& cs = fa.csucsok[n];
  if (!ures(cs.jobb)) out.push_back({bal, cs.jobb});
  for (int32_t g = cs.elso; g >= 0; g = fa.csucsok[g].testver) {
    if (ures(fa.csucsok[g].alatt)) continue;
    betesz(bal, fa.csucsok[g].oszlop);
    tagok(fa, g, bal, out);
    kivesz(bal, fa.csucsok[g].oszlop);
  }
}

}  // namespace

void fat_kezd(jeloltfa& fa, int oszlopszam, int jobbak, int max_bal) {
  fa = jeloltfa{};
  fa.oszlopszam = oszlopszam;
  fa.max_bal = max_bal;
  csucs gyoker;
  gyoker.jobb = elso_oszlopok(jobbak);
  gyoker.alatt = gyoker.jobb;
  fa.csucsok.push_back(gyoker);
}

void hozzaad(jeloltfa& fa, const oszlopkeszlet& bal, int jobb) {
  int32_t n = 0;
  betesz(fa.csucsok[0].alatt, jobb);
  for (int c = kovetkezo_oszlop(bal, 0); c >= 0; c = kovetkezo_oszlop(bal, c + 1)) {
    n = gyereke(fa, n, c);
    betesz(fa.csucsok[n].alatt, jobb);
    ++fa.munka;
  }
  betesz(fa.csucsok[n].jobb, jobb);
}

bool van_resze(jeloltfa& fa, const oszlopkeszlet& k, int jobb) {
  return van_resze_innen(fa, 0, k, jobb);
}

oszlopkeszlet jobbjai(const jeloltfa& fa, const oszlopkeszlet& bal) {
  int32_t n = 0;
  for (int c = kovetkezo_oszlop(bal, 0); c >= 0; c = kovetkezo_oszlop(bal, c + 1)) {
    int32_t g = fa.csucsok[n].elso;
    while (g >= 0 && fa.csucsok[g].oszlop < c) g = fa.csucsok[g].testver;
    if (g < 0 || fa.csucsok[g].oszlop != c) return oszlopkeszlet{};
    n = g;
  }
  return fa.csucsok[n].jobb;
}

void cafol(jeloltfa& fa, const oszlopkeszlet& s, const oszlopkeszlet& jobbak) {
  std::vector<levett> le;
  oszlopkeszlet bal;
  // The members must come off before any extension is tried: each is a subset of its own
  // extensions, so van_resze would otherwise turn all of them down.
  levesz(fa, 0, bal, s, jobbak, le);
  // The extensions: a column outside s, so that the refutation no longer
  // covers them. None is a superset of another new one (two members
  // outside s that differ cannot grow into sets inside each other), so
  // only the members kept or added before need asking.
  const oszlopkeszlet kivul = kulonbseg(elso_oszlopok(fa.oszlopszam), s);
  for (const levett& l : le) {
    if (szamossag(l.bal) + 1 > fa.max_bal) continue;
    for (int a = kovetkezo_oszlop(l.jobbak, 0); a >= 0;
         a = kovetkezo_oszlop(l.jobbak, a + 1)) {
      // Take {1} for right side 3, refuted by s = {1, 2} in a table of 5 columns: kivul is {0, 3,
      // 4}, 3 is passed over as the right side itself, and {0, 1} and {1, 4} are tried.
      for (int b = kovetkezo_oszlop(kivul, 0); b >= 0; b = kovetkezo_oszlop(kivul, b + 1)) {
        if (b == a) continue;
        oszlopkeszlet y = l.bal;
        betesz(y, b);
        if (!van_resze(fa, y, a)) hozzaad(fa, y, a);
      }
    }
  }
}

std::vector<oszlopkeszlet> szint_tagjai(jeloltfa& fa, int meret) {
  std::vector<oszlopkeszlet> out;
  oszlopkeszlet bal;
  gyujt(fa, 0, bal, 0, meret, out);
  fa.munka += out.size();
  return out;
}

bool van_nagyobb(const jeloltfa& fa, int meret) { return van_nagyobb_innen(fa, 0, 0, meret); }

void tomorit(jeloltfa& fa) {
  std::vector<levett> mind;
  oszlopkeszlet bal;
  tagok(fa, 0, bal, mind);
  jeloltfa uj;
  fat_kezd(uj, fa.oszlopszam, 0, fa.max_bal);
  // Set after fat_kezd, which zeroes the counter, so that the work done so far still counts
  // towards the limit; hozzaad then adds the rebuild to it.
  uj.munka = fa.munka;
  for (const levett& t : mind) {
    for (int a = kovetkezo_oszlop(t.jobbak, 0); a >= 0; a = kovetkezo_oszlop(t.jobbak, a + 1))
      hozzaad(uj, t.bal, a);
  }
  fa = std::move(uj);
}

std::string fa_hibaja(const jeloltfa& fa) {
  for (size_t n = 0; n < fa.csucsok.size(); ++n) {
    const csucs& cs = fa.csucsok[n];
    if (!resze(cs.jobb, cs.alatt)) return "a csucs jobb oldalai nincsenek az alatt-ban";
    int elozo = -1;
    for (int32_t g = cs.elso; g >= 0; g = fa.csucsok[g].testver) {
      if (fa.csucsok[g].oszlop <= elozo) return "a gyerekek nincsenek oszloprendben";
      elozo = fa.csucsok[g].oszlop;
      if (!resze(fa.csucsok[g].alatt, cs.alatt)) return "a gyerek alatt-ja nagyobb";
    }
  }
  std::vector<levett> mind;
  oszlopkeszlet bal;
  tagok(fa, 0, bal, mind);
  for (const levett& x : mind) {
    if (szamossag(x.bal) > std::max(fa.max_bal, 0) && szamossag(x.bal) > 0)
      return "tul nagy tag";
    for (const levett& y : mind) {
      // tagok lists each left side once, so unequal bal is enough to keep a member from being
      // compared with itself. A subset is allowed as long as the two share no right side.
      if (x.bal != y.bal && resze(x.bal, y.bal) && !ures(metszet(x.jobbak, y.jobbak)))
        return "egy tag resze egy masiknak";
    }
  }
  return "";
}
