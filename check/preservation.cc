#include "check/preservation.h"

#include <algorithm>

sorkeszlet sorkeszlet_epit(const std::vector<std::vector<int32_t>>& relaciok,
                           size_t oszlopszam) {
  sorkeszlet m;
  for (const std::vector<int32_t>& row : relaciok) {
    m.sorok.push_back(halmazba(row.data(), row.data() + row.size(), oszlopszam));
  }
  std::sort(m.sorok.begin(), m.sorok.end(),
            [](const halmaz& a, const halmaz& b) { return a.szavak < b.szavak; });
  m.sorok.erase(
      std::unique(m.sorok.begin(), m.sorok.end(),
                  [](const halmaz& a, const halmaz& b) { return a.szavak == b.szavak; }),
      m.sorok.end());
  listakat_kezd(m.sorai, oszlopszam);
  for (const halmaz& row : m.sorok) {
    for (int32_t c = kovetkezo_oszlop(row, 0); c >= 0; c = kovetkezo_oszlop(row, c + 1)) {
      szamol(m.sorai, c);
    }
  }
  helyet_foglal(m.sorai);
  for (size_t r = 0; r < m.sorok.size(); ++r) {
    const halmaz& row = m.sorok[r];
    for (int32_t c = kovetkezo_oszlop(row, 0); c >= 0; c = kovetkezo_oszlop(row, c + 1)) {
      elhelyez(m.sorai, c, int32_t(r));
    }
  }
  m.varolistan.assign(m.sorok.size(), 0);
  if (oszlopszam * szoszam(oszlopszam) <= (size_t(64) << 20) / sizeof(uint64_t)) {
    m.egyes_z.resize(oszlopszam);
    m.van_z.assign(oszlopszam, 0);
  }
  return m;
}

namespace {

void varolistara(sorkeszlet& m, int32_t c) {
  const listak& rows = m.sorai;
  for (uint32_t i = rows.kezdet[size_t(c)]; i < rows.kezdet[size_t(c) + 1]; ++i) {
    const int32_t r = rows.tagok[i];
    if (!m.varolistan[size_t(r)]) {
      m.varolistan[size_t(r)] = 1;
      m.varolista.push_back(r);
    }
  }
}

// z := Z of z, a row at a time: a row is visited again only when Z gains a
// column of it.
void z_lezartja(sorkeszlet& m, lezaro& e, halmaz& z) {
  m.varolista.clear();
  size_t missing = e.oszlopszam - szamossag(z);
  for (int32_t c = kovetkezo_oszlop(z, 0); c >= 0; c = kovetkezo_oszlop(z, c + 1))
    varolistara(m, c);
  for (size_t i = 0; i < m.varolista.size() && missing > 0; ++i) {
    const halmaz& row = m.sorok[size_t(m.varolista[i])];
    m.varolistan[size_t(m.varolista[i])] = 0;  // it may come again
    m.metszet = z;
    metsz(m.metszet, row);
    e.munka += 2 * z.szavak.size();
    lezartja(e, m.metszet, m.lezart, &row);
    metsz(m.lezart, row);
    elvesz(m.lezart, z);
    for (int32_t c = kovetkezo_oszlop(m.lezart, 0); c >= 0;
         c = kovetkezo_oszlop(m.lezart, c + 1)) {
      betesz(z, c);
      varolistara(m, c);
      --missing;
    }
  }
  for (int32_t r : m.varolista) m.varolistan[size_t(r)] = 0;
}

// Whether some row holds X and A: then X->A is in that row's projection.
bool beagyazott(const sorkeszlet& m, oszlopsor x, int32_t a) {
  const listak& rows = m.sorai;
  for (uint32_t i = rows.kezdet[size_t(a)]; i < rows.kezdet[size_t(a) + 1]; ++i) {
    const halmaz& row = m.sorok[size_t(rows.tagok[i])];
    if (std::all_of(x.begin(), x.end(), [&](int32_t c) { return eleme(row, c); })) {
      return true;
    }
  }
  return false;
}

// A start for Z of x: x with the Z of each of its columns, as Z is monotone
// and the loop may start from any set between X and Z. Returns whether the
// start is Z itself: it is for a single column.
bool z_kezdete(sorkeszlet& m, lezaro& e, oszlopsor x, halmaz& z) {
  z = halmazba(x.begin(), x.end(), e.oszlopszam);
  if (!m.van_ures_z) {
    m.ures_z = ures_halmaz(e.oszlopszam);
    if (ures_lezart_lehet(e)) lezartja(e, ures_halmaz(e.oszlopszam), m.ures_z);
    m.van_ures_z = true;
  }
  unio(z, m.ures_z);
  if (m.egyes_z.empty()) return false;
  for (int32_t c : x) {
    if (!m.van_z[size_t(c)]) {
      halmaz& single = m.egyes_z[size_t(c)];
      single = m.ures_z;
      betesz(single, c);
      z_lezartja(m, e, single);
      m.van_z[size_t(c)] = 1;
    }
    unio(z, m.egyes_z[size_t(c)]);
    e.munka += z.szavak.size();
  }
  return x.size() == 1;
}

}  // namespace

int megorzes(sorkeszlet& m, lezaro& e, const szabalyok& f, uint64_t keret,
             std::vector<dontes>& out) {
  out.assign(darab(f), dontes::nyitott);
  const uint64_t start = e.munka;
  halmaz z;
  oszlopsor last{nullptr, nullptr};
  bool whole = false;  // z is Z of last, not just a start
  for (size_t k = 0; k < darab(f); ++k) {
    if (e.munka - start > keret) return 1;
    const oszlopsor x = bal(f, k);
    const int32_t a = f.jobb[k];
    e.munka += 1 + x.size();
    if (std::binary_search(x.begin(), x.end(), a) || beagyazott(m, x, a)) {
      out[k] = dontes::igen;
      continue;
    }
    // Members of one input line share their left side, and so their Z.
    if (!last.eleje || !std::equal(x.begin(), x.end(), last.begin(), last.end())) {
      whole = z_kezdete(m, e, x, z);
      last = x;
    }
    if (!eleme(z, a) && !whole) {
      z_lezartja(m, e, z);
      whole = true;
    }
    out[k] = eleme(z, a) ? dontes::igen : dontes::nem;
  }
  return 0;
}
