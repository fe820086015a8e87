#include "chase/chase.h"

#include <algorithm>
#include <new>

#include "chase/state.h"

bool ak() {
  return teljes_sor() >= 0;
}

int teljes_sor() {
  for (int32_t j = 0; j < tabla.sorok; ++j) {
    bool complete = true;
    for (int32_t c = 0; c < tabla.oszlopszam && complete; ++c) {
      complete = oszlop_jelei(tabla, c)[j] < 0;
    }
    if (complete && tabla.oszlopszam > 0) return int(j);
  }
  return -1;
}

void masol(tablazat& copy) {
  copy = tabla;
}

bool hasonlit(const tablazat& copy) {
  return copy.sorok == int32_t(relaciok.size()) &&
         copy.oszlopszam == int32_t(oszlopok.size()) && copy.jelek == tabla.jelek;
}

void allapot_torlo::operator()(allapot* s) const {
  delete s;
}

namespace {

// Puts the rows of each column into classes of equal symbols.
void osztalyokat_epit(allapot& s) {
  const size_t rows = relaciok.size();
  s.hiany.assign(rows, 0);
  std::vector<int32_t> first(rows + 1), last(rows + 1);
  for (int32_t c = 0; c < tabla.oszlopszam; ++c) {
    int32_t* cells = oszlop_jelei(tabla, c);
    s.oszlop.push_back(cells);
    std::vector<int32_t>& id = s.osztaly.emplace_back(rows);
    std::vector<int32_t>& next = s.kov.emplace_back(rows);
    std::vector<int32_t>& size = s.meret.emplace_back(rows, 0);
    s.atirt.emplace_back();
    std::fill(last.begin(), last.end(), -1);
    for (size_t r = 0; r < rows; ++r) {
      int32_t symbol = cells[r];
      int32_t& tail = last[symbol + 1];
      if (tail < 0) first[symbol + 1] = int32_t(r);
      id[r] = first[symbol + 1];
      ++size[id[r]];
      next[r] = int32_t(r);
      if (tail >= 0) std::swap(next[r], next[tail]);
      tail = int32_t(r);
      if (symbol >= 0) ++s.hiany[r];
    }
    int32_t& shared = s.kozos.emplace_back(0);
    std::vector<int32_t>& classes = s.osztalyok.emplace_back();
    for (size_t r = 0; r < rows; ++r) {
      if (size[id[r]] > 1) ++shared;
      if (size[r] > 1) classes.push_back(int32_t(r));
    }
    s.teli.push_back(rows > 0 && size[id[0]] == int32_t(rows));
  }
  s.piszkos.assign(oszlopok.size(), 0);
  s.levagva.assign(oszlopok.size(), 0);
  s.naplo_korlat = std::max<size_t>(64, rows);
  s.bejarva.assign(rows, 0);
  s.teljes = int32_t(std::count(s.hiany.begin(), s.hiany.end(), 0));
}

}  // namespace

int elokeszit(hajsza& s, const beallitas& b) {
  s.reset();
  const size_t cells = size_t(tabla.sorok) * size_t(tabla.oszlopszam);
  if (!elfer(cells * 3 * sizeof(int32_t))) return nem_fer_el();
  try {
    s.reset(new allapot);
    s->bal_kezdet.push_back(0);
    s->alkalmazva.assign(fuggosegek.size(), 0);
    osztalyokat_epit(*s);
  } catch (const std::bad_alloc&) {
    s.reset();
    return nem_fer_el();
  }
  if (b.naplo_korlat > 0) s->naplo_korlat = b.naplo_korlat;
  s->kulcs_csomagolhato = b.kulcs_csomagolhato;
  return 0;
}

bool vege(const allapot& s) {
  if (s.oszlop.empty()) return true;
  if (s.menetek > 0 && !s.valtozott) return true;
  return s.teljes > 0;
}

int menetek(const allapot& s) {
  return s.menetek;
}

bool valtozott(const allapot& s) {
  return s.valtozott;
}

bool feldolgoz() {
  hajsza s;
  if (elokeszit(s) != 0) return false;
  return feldolgoz(*s);
}

bool feldolgoz(allapot& s) {
  while (!vege(s)) menet(s, nullptr);
  return ak();
}
