/*
 * Moves models between text and memory for tests: the reader parses a string as if it were a file,
 * and the writers give back the model's lists or its tableau as one short line. The writers share
 * a join that puts separators between parts only, so an empty list leaves an empty section.
 */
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

int beolvas_szoveg(modell& m, const std::string& text, std::string* hiba) {
  std::string reason;
  const int result = elemez(m, text, "be", reason);
  if (hiba) *hiba = reason;
  return result;
}

namespace {
std::vector<std::string> names(const modell& m, const int32_t* first,
                               const int32_t* last) {
  std::vector<std::string> out;
  for (; first != last; ++first) out.push_back(m.oszlopok[size_t(*first)]);
  return out;
}
}  // namespace

std::string modell_szovege(const modell& m) {
  std::vector<std::string> rows, deps;
  for (const auto& r : m.relaciok) {
    rows.push_back(join(names(m, r.data(), r.data() + r.size()), " "));
  }
  for (const fugg& d : m.fuggosegek) {
    deps.push_back(join(names(m, bal(m, d).begin(), bal(m, d).end()), ",") + "->" +
                   m.oszlopok[size_t(d.jobb)]);
  }
  return join(m.oszlopok, ",") + "|" + join(rows, ";") + "|" + join(deps, ";");
}

std::string cellak(const modell& m) {
  const tablazat& tabla = m.tabla;
  std::vector<std::string> rows(m.relaciok.size());
  // The walk goes column by column, yet each cell lands in its own row's string, so all rows grow
  // side by side.
  for (int32_t c = 0; c < tabla.oszlopszam; ++c) {
    for (int32_t j = 0; j < tabla.sorok; ++j) {
      const elem cell = cella(tabla, c, j);
      std::string& row = rows[size_t(j)];
      if (!row.empty()) row += ' ';
      row += cell.jel;
      if (cell.jel == 'b') row += std::to_string(cell.sor);
    }
  }
  return join(rows, ";");
}

std::string teszt_nev(const char* description) {
  std::string name;
  for (const char* p = description; *p; ++p) {
    // isalnum is undefined for negative values, hence the cast. Different descriptions can meet in
    // one name: "a-b" and "a b" both become a_b.
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  }
  return name;
}
