#include "support/model_text.h"

#include <cctype>
#include <cstdio>

#include "input/model.h"
#include "input/reader.h"

namespace {
std::string join(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}
}  // namespace

int beolvas_szoveg(const std::string& text) {
  urit();
  return elemez(text, "be");
}

std::string modell() {
  std::vector<std::string> rows, deps;
  for (const auto& r : relaciok) rows.push_back(join(r, " "));
  for (const fugg& d : fuggosegek) deps.push_back(join(d.bal, ",") + "->" + d.jobb);
  return join(oszlopok, ",") + "|" + join(rows, ";") + "|" + join(deps, ";");
}

std::string cellak() {
  std::vector<std::string> rows(relaciok.size());
  for (const std::string& name : oszlopok) {
    const std::vector<elem>& cells = tabla.at(name);
    for (size_t j = 0; j < cells.size(); ++j) {
      if (!rows[j].empty()) rows[j] += ' ';
      rows[j] += cells[j].jel;
      if (cells[j].jel == 'b') rows[j] += std::to_string(cells[j].sor);
    }
  }
  return join(rows, ";");
}

std::string teszt_nev(const char* description) {
  std::string name;
  for (const char* p = description; *p; ++p) {
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  }
  return name;
}
