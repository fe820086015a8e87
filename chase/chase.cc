#include "chase/chase.h"

#include <algorithm>
#include <unordered_map>

bool ak() {
  return teljes_sor() >= 0;
}

int teljes_sor() {
  std::vector<const std::vector<elem>*> columns;
  for (const std::string& name : oszlopok)
    columns.push_back(&tabla.at(name));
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
  for (const std::string& name : oszlopok)
    copy.emplace(name, tabla[name]);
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

allapot elokeszit() {
  allapot s;
  std::unordered_map<std::string, int32_t> index;
  for (const std::string& name : oszlopok) {
    index.emplace(name, int32_t(s.oszlop.size()));
    s.oszlop.push_back(&tabla[name]);
  }
  auto column = [&](const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
  };
  for (const fugg& d : fuggosegek) {
    szabaly r{column(d.jobb), {}};
    for (const std::string& name : d.bal)
      r.bal.push_back(column(name));
    if (r.jobb >= 0 && std::find(r.bal.begin(), r.bal.end(), -1) == r.bal.end()) {
      s.szabalyok.push_back(std::move(r));
    } else {
      s.szabalyok.push_back(szabaly{-1, {}});
    }
  }
  return s;
}

bool vege(allapot& s) {
  return hasonlit(s.elozo) || ak();
}

namespace {

bool egyezik(const allapot& s, const szabaly& d, size_t j, size_t k) {
  for (int32_t c : d.bal) {
    const std::vector<elem>& cells = *s.oszlop[c];
    if (!azonos(cells[j], cells[k])) return false;
  }
  return true;
}

// Gives every cell of the column that carries x's or y's symbol the lower of
// the two; the a-symbol (sor -1) is the lowest.
elem osszevon(std::vector<elem>& cells, elem x, elem y) {
  elem to = x.sor < y.sor ? x : y;
  for (elem& c : cells) {
    if (azonos(c, x) || azonos(c, y)) {
      c.jel = to.jel;
      c.sor = to.sor;
    }
  }
  return to;
}

}  // namespace

void menet(allapot& s, std::vector<osszevonas>* naplo) {
  const size_t rows = relaciok.size();
  for (size_t f = 0; f < s.szabalyok.size(); ++f) {
    const szabaly& d = s.szabalyok[f];
    if (d.jobb < 0) continue;
    std::vector<elem>& cells = *s.oszlop[d.jobb];
    for (size_t j = 0; j < rows; ++j) {
      for (size_t k = j + 1; k < rows; ++k) {
        if (azonos(cells[j], cells[k]) || !egyezik(s, d, j, k)) continue;
        elem x = cells[j], y = cells[k];
        elem to = osszevon(cells, x, y);
        if (naplo) {
          naplo->push_back(
              osszevonas{int32_t(f), int32_t(j), int32_t(k), d.jobb, x, y, to});
        }
      }
    }
  }
  ++s.menetek;
}

bool feldolgoz() {
  allapot s;
  return feldolgoz(s);
}

bool feldolgoz(allapot& s) {
  s = elokeszit();
  while (!vege(s)) {
    masol(s.elozo);
    menet(s, nullptr);
  }
  return ak();
}
