#include "chase/chase.h"

#include <algorithm>

bool ak() {
  return teljes_sor() >= 0;
}

int teljes_sor() {
  std::vector<const std::vector<elem>*> columns;
  for (const std::string& name : oszlopok) columns.push_back(&tabla.at(name));
  for (size_t j = 0; j < relaciok.size(); ++j) {
    bool complete = true;
    for (const std::vector<elem>* cells : columns) {
      if ((*cells)[j].jel != 'a') {
        complete = false;
        break;
      }
    }
    if (complete) return int(j);
  }
  return -1;
}

void masol(tablazat& copy) {
  copy.clear();
  for (const std::string& name : oszlopok) copy.emplace(name, tabla.at(name));
}

bool hasonlit(const tablazat& copy) {
  if (copy.size() != oszlopok.size()) return false;
  for (const std::string& name : oszlopok) {
    auto it = copy.find(name);
    if (it == copy.end()) return false;
    const std::vector<elem>& old = it->second;
    const std::vector<elem>& now = tabla.at(name);
    if (old.size() != relaciok.size() || now.size() != old.size()) return false;
    for (size_t j = 0; j < now.size(); ++j) {
      if (!azonos(old[j], now[j]) || old[j].oszlop != now[j].oszlop) return false;
    }
  }
  return true;
}

namespace {

// Puts the rows of each column into classes of equal symbols.
void osztalyokat_epit(allapot& s) {
  const size_t rows = relaciok.size();
  s.hiany.assign(rows, 0);
  std::vector<int32_t> first(rows + 1), last(rows + 1);
  for (const std::string& name : oszlopok) {
    std::vector<elem>& cells = tabla.at(name);
    s.oszlop.push_back(&cells);
    std::vector<int32_t>& id = s.osztaly.emplace_back(rows);
    std::vector<int32_t>& next = s.kov.emplace_back(rows);
    std::vector<int32_t>& size = s.meret.emplace_back(rows, 0);
    s.atirt.emplace_back();
    std::fill(last.begin(), last.end(), -1);
    for (size_t r = 0; r < rows; ++r) {
      int32_t symbol = cells[r].jel == 'a' ? -1 : cells[r].sor;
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

allapot elokeszit() {
  allapot s;
  s.index = indexel(oszlopok);
  s.bal_kezdet.push_back(0);
  s.alkalmazva.assign(fuggosegek.size(), 0);
  osztalyokat_epit(s);
  return s;
}

bool vege(const allapot& s) {
  if (s.oszlop.empty()) return true;
  if (s.menetek > 0 && !s.valtozott) return true;
  return s.teljes > 0;
}

bool feldolgoz() {
  allapot s;
  return feldolgoz(s);
}

bool feldolgoz(allapot& s) {
  s = elokeszit();
  while (!vege(s)) menet(s, nullptr);
  return ak();
}
