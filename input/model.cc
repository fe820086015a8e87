/*
 * Builds a model's starting tableau, refusing a size that overflows, exceeds physical memory or
 * fails to allocate, and makes the sorted or consecutive column lists that other code iterates
 * over.
 */
#include "input/model.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <numeric>

bool elfer(size_t bytes) {
  const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || page <= 0) return true;  // unknown: leave it to the allocator
  // Compares in pages, because multiplying pages by the page size could overflow.
  return bytes / size_t(page) <= size_t(pages);
}

int nem_fer_el(const modell& m, std::string& hiba) {
  hiba = "a tabla nem fer el a memoriaban: " + std::to_string(m.relaciok.size()) +
         " sor x " + std::to_string(m.oszlopok.size()) + " oszlop";
  return 1;
}

std::vector<int32_t> oszlophalmaz(oszlopsor columns) {
  std::vector<int32_t> out(columns.begin(), columns.end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<int32_t> sorszamok(size_t n) {
  std::vector<int32_t> out(n);
  std::iota(out.begin(), out.end(), 0);
  return out;
}

int tablat_epit(modell& m, std::string& hiba) {
  const size_t rows = m.relaciok.size(), columns = m.oszlopok.size();
  tablazat& tabla = m.tabla;
  tabla = tablazat{};
  // Dividing finds an overflow of rows * columns * 4 before it happens; a wrapped product would
  // allocate too few cells for the loops below.
  if (columns > 0 && rows > SIZE_MAX / sizeof(int32_t) / columns)
    return nem_fer_el(m, hiba);
  const size_t cells = rows * columns;
  if (!elfer(cells * sizeof(int32_t))) return nem_fer_el(m, hiba);
  try {
    tabla.jelek.resize(cells);
  } catch (const std::bad_alloc&) {
    tabla = tablazat{};
    return nem_fer_el(m, hiba);
  }
  tabla.sorok = int32_t(rows);
  tabla.oszlopszam = int32_t(columns);
  for (size_t c = 0; c < columns; ++c) {
    int32_t* cells_of = oszlop_jelei(tabla, int32_t(c));
    for (size_t j = 0; j < rows; ++j) cells_of[j] = int32_t(j);
  }
  // Rows {0,1} and {1,2} over three columns give the columns (-1, 1), (-1, -1) and (0, -1); a
  // repeated column just writes -1 again.
  for (size_t j = 0; j < rows; ++j) {
    for (int32_t c : m.relaciok[j]) oszlop_jelei(tabla, c)[j] = -1;
  }
  return 0;
}
