#include "chase/chase.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <new>
#include <random>

#include "chase/state.h"

bool ak(const tablazat& tabla) {
  return teljes_sor(tabla) >= 0;
}

int teljes_sor(const tablazat& tabla) {
  if (tabla.oszlopszam == 0) return -1;
  for (int32_t j = 0; j < tabla.sorok; ++j) {
    bool complete = true;
    for (int32_t c = 0; c < tabla.oszlopszam && complete; ++c) {
      complete = oszlop_jelei(tabla, c)[j] < 0;
    }
    if (complete) return int(j);
  }
  return -1;
}

void masol(const tablazat& tabla, tablazat& copy) {
  copy = tabla;
}

bool hasonlit(const tablazat& tabla, const tablazat& copy) {
  return copy.sorok == tabla.sorok && copy.oszlopszam == tabla.oszlopszam &&
         copy.jelek == tabla.jelek;
}

void allapot_torlo::operator()(allapot* s) const {
  delete s;
}

namespace {

// The bytes of an id in the cells of a tableau of rows rows.
int sejtbajtja(int64_t rows, const beallitas& b) {
  const int fewest = rows <= apro_sorok ? 1 : rows <= keskeny_sorok ? 2 : 4;
  return std::max(fewest, b.sejtbajt);
}

template <class C>
void oszlopokat_epit(allapot& s) {
  tablazat& tabla = s.m->tabla;
  const size_t rows = size_t(tabla.sorok), columns = size_t(tabla.oszlopszam);
  const size_t words = (rows + 63) / 64;
  s.sorok = tabla.sorok;
  tarja<C>(s).cellak.resize(rows * columns);
  s.szavak = words;
  s.kozos_tar.assign(words * columns, 0);
  s.menet.atnevezve.assign((rows * columns + 63) / 64, 0);
  s.oszlop.resize(columns);
  s.hiany.assign(rows, 0);
  for (size_t c = 0; c < columns; ++c) {
    oszlopallapot& o = s.oszlop[c];
    o.jelek = oszlop_jelei(tabla, int32_t(c));
    o.kozos_sorok = s.kozos_tar.data() + c * words;
    osztalyoz(o, oszlop_cellai<C>(s, int32_t(c)), s.sorok);
    for (size_t r = 0; r < rows; ++r) s.hiany[r] += o.jelek[r] >= 0;
  }
  s.teljes_sorok = int32_t(std::count(s.hiany.begin(), s.hiany.end(), 0));
  s.latva.assign(rows, 0);
}

// The bytes the group tables and their bits may take for a tableau of cells
// cells with ids of id_bytes bytes: what is left of 16 bytes a cell after
// the tableau (4), the classes (two ids), the logs (3) and the bits of the
// shared rows and of the renamed classes (2/8); or as much as the rest of
// the dependencies' state, if that is more.
size_t csoport_meret(const modell& m, size_t cells, int id_bytes, const beallitas& b) {
  if (b.csoport_keret > 0) return b.csoport_keret;
  return std::max(cells * size_t(70 - 16 * id_bytes) / 8,
                  m.fuggosegek.size() * sizeof(fuggallapot));
}

// Every dependency is due for its first application; one whose right side
// is on its left can change nothing and never runs.
void fuggosegeket_epit(allapot& s) {
  const modell& m = *s.m;
  const size_t deps = m.fuggosegek.size();
  s.fuggok.reserve(deps);
  bitkeszlet_meret(s.esedekes, deps);
  size_t uses = 0;
  for (size_t f = 0; f < deps; ++f) {
    const fugg& d = m.fuggosegek[f];
    const oszlopsor left = bal(m, d);
    const bool useless = std::find(left.begin(), left.end(), d.jobb) != left.end();
    s.fuggok.push_back(fuggallapot{0, useless ? -1 : d.jobb, -1});
    if (useless) continue;
    bit_be(s.esedekes, int32_t(f));
    uses += left.size();
    for (int32_t c : left) s.oszlop[size_t(c)].bal_oldalon = true;
  }
  s.hasznalok.tagok.reserve(uses);  // not touched until needed
  // The left sides that name a column more than once: their columns, each
  // once, counted and then placed; a column met again adds to its count.
  std::vector<int32_t> last(s.oszlop.size(), -1);
  for (size_t f = 0; f < deps; ++f) {
    const oszlopsor left = bal(m, m.fuggosegek[f]);
    bool repeats = false;
    for (int32_t c : left) {
      repeats = repeats || last[size_t(c)] == int32_t(f);
      last[size_t(c)] = int32_t(f);
    }
    if (repeats) s.ismetlok.push_back(int32_t(f));
  }
  if (s.ismetlok.empty()) return;
  listak& columns = s.ismetlo_oszlopok;
  listakat_kezd(columns, s.ismetlok.size());
  std::fill(last.begin(), last.end(), -1);
  for (size_t i = 0; i < s.ismetlok.size(); ++i) {
    for (int32_t c : bal(m, m.fuggosegek[size_t(s.ismetlok[i])])) {
      if (last[size_t(c)] == int32_t(i)) continue;
      last[size_t(c)] = int32_t(i);
      szamol(columns, int32_t(i));
    }
  }
  helyet_foglal(columns);
  s.ismetlo_szor.assign(columns.tagok.size(), 0);
  std::vector<int32_t> place(s.oszlop.size(), -1);  // [column]: where it went
  std::fill(last.begin(), last.end(), -1);
  for (size_t i = 0; i < s.ismetlok.size(); ++i) {
    for (int32_t c : bal(m, m.fuggosegek[size_t(s.ismetlok[i])])) {
      if (last[size_t(c)] != int32_t(i)) {
        last[size_t(c)] = int32_t(i);
        place[size_t(c)] = int32_t(columns.hely[i]);
        elhelyez(columns, int32_t(i), c);
      }
      ++s.ismetlo_szor[size_t(place[size_t(c)])];
    }
  }
}

// The bytes the state takes for each cell (class and ring), and for each
// row (the scratch table's slots among them), column and dependency, so
// that a state too large for the machine is refused before it is built.
size_t meret(const modell& m, const beallitas& b) {
  const tablazat& tabla = m.tabla;
  const size_t rows = size_t(tabla.sorok), columns = size_t(tabla.oszlopszam);
  const size_t cells = rows * columns;
  if (columns > 0 && cells / columns != rows) return SIZE_MAX;
  size_t uses = 0;
  for (const fugg& d : m.fuggosegek) uses += d.bal.hossz;
  const int id_bytes = sejtbajtja(tabla.sorok, b);
  // A dependency may have a kepviselet and a table of its own, made when
  // first needed; their entries and bits count in the groups' budget.
  const size_t per_dependency = sizeof(fuggallapot) + sizeof(kepviselet) +
                                sizeof(csoporttabla) + 4 * sizeof(int32_t);
  return cells * 2 * size_t(id_bytes) + cells / 4 + rows * 100 +
         columns * (sizeof(oszlopallapot) + 16) + m.fuggosegek.size() * per_dependency +
         uses * 8 + csoport_meret(m, cells, id_bytes, b);
}

}  // namespace

int elokeszit(hajsza& s, modell& m, std::string& hiba, const beallitas& b) {
  s.reset();
  if (!elfer(meret(m, b))) return nem_fer_el(m, hiba);
  const tablazat& tabla = m.tabla;
  try {
    s.reset(new allapot);
    s->m = &m;
    s->sejtbajt = sejtbajtja(tabla.sorok, b);
    sejtenkent(s->sejtbajt, [&](auto cell) { oszlopokat_epit<decltype(cell)>(*s); });
    fuggosegeket_epit(*s);
    uint64_t mag = b.mag;
    if (mag == 0) {
      std::random_device device;
      mag = uint64_t(device()) << 32 | device();
    }
    const size_t cells = size_t(tabla.sorok) * size_t(tabla.oszlopszam);
    csoportokat_kezd(s->csoportok, tabla.sorok, mag, b.kulcs_bitek,
                     csoport_meret(m, cells, s->sejtbajt, b));
  } catch (const std::bad_alloc&) {
    s.reset();
    return nem_fer_el(m, hiba);
  }
  // Logs of 3/8 entries a row, eight bytes each, take three bytes a cell at
  // most; with the tableau's four and the classes' eight at most, a run
  // stays within 16 bytes a cell.
  s->naplo_korlat = b.naplo_korlat > 0
                        ? b.naplo_korlat
                        : std::max<size_t>(64, size_t(tabla.sorok) * 3 / 8);
  return 0;
}

bool vege(const allapot& s) {
  if (s.oszlop.empty()) return true;
  if (s.menetek > 0 && !s.menet.valtozott) return true;
  return s.teljes_sorok > 0;
}

int menetek(const allapot& s) {
  return s.menetek;
}

bool valtozott(const allapot& s) {
  return s.menet.valtozott;
}

bool feldolgoz(modell& m, std::string& hiba) {
  hajsza s;
  if (elokeszit(s, m, hiba) != 0) return false;
  return feldolgoz(*s);
}

bool feldolgoz(allapot& s) {
  while (!vege(s)) menet(s, nullptr);
  return ak(s.m->tabla);
}

void hasznalokat_epit(allapot& s) {
  const modell& m = *s.m;
  const size_t deps = m.fuggosegek.size(), columns = s.oszlop.size();
  // The users of each column, counted and then placed, each dependency once
  // per column however often it names it; the room was taken at the start.
  listak& users = s.hasznalok;
  listakat_kezd(users, columns);
  std::vector<int32_t> last(columns, -1);
  for (size_t f = 0; f < deps; ++f) {
    if (s.fuggok[f].jobb < 0) continue;
    for (int32_t c : bal(m, m.fuggosegek[f])) {
      if (last[size_t(c)] == int32_t(f)) continue;
      last[size_t(c)] = int32_t(f);
      szamol(users, c);
      if (s.oszlop[size_t(c)].mozgasok.mozgott > s.fuggok[f].alkalmazva)
        bit_be(s.esedekes, int32_t(f));
    }
  }
  assert(users.kezdet.size() == columns + 1);
  helyet_foglal(users);
  std::fill(last.begin(), last.end(), -1);
  for (size_t f = 0; f < deps; ++f) {
    if (s.fuggok[f].jobb < 0) continue;
    for (int32_t c : bal(m, m.fuggosegek[f])) {
      if (last[size_t(c)] == int32_t(f)) continue;
      last[size_t(c)] = int32_t(f);
      elhelyez(users, c, int32_t(f));
    }
  }
  s.hasznalok_kesz = true;
}

namespace {

// The rows in the order of their classes in columns, one column after
// another: rows that agree on all of them come together.
template <class C>
std::vector<int32_t> csoportonkent(const allapot& s,
                                   const std::vector<int32_t>& columns) {
  std::vector<int32_t> rows(size_t(s.sorok));
  for (int32_t r = 0; r < s.sorok; ++r) rows[size_t(r)] = r;
  std::sort(rows.begin(), rows.end(), [&](int32_t r, int32_t q) {
    for (int32_t c : columns) {
      const auto a = oszlop_cellai<C>(s, c)[r].osztaly,
                 b = oszlop_cellai<C>(s, c)[q].osztaly;
      if (a != b) return a < b;
    }
    return r < q;
  });
  return rows;
}

// Whether rows r and q agree in every one of columns.
template <class C>
bool egyeznek(const allapot& s, const std::vector<int32_t>& columns, int32_t r,
              int32_t q) {
  return std::all_of(columns.begin(), columns.end(), [&](int32_t c) {
    return oszlop_cellai<C>(s, c)[r].osztaly == oszlop_cellai<C>(s, c)[q].osztaly;
  });
}

// What is wrong with the rows that another row stands for, or "": each
// agrees on the left side and the right-hand column with a row that no
// other stands for.
template <class C>
std::string lefedes_hibaja(const allapot& s) {
  for (size_t f = 0; f < s.m->fuggosegek.size(); ++f) {
    const uint64_t* covered = lefedettje(s.csoportok, s.fuggok[f].csoportjai);
    if (s.fuggok[f].jobb < 0 || !covered) continue;
    std::vector<int32_t> columns;
    for (int32_t c : bal(*s.m, s.m->fuggosegek[f])) columns.push_back(c);
    columns.push_back(s.fuggok[f].jobb);
    const std::vector<int32_t> rows = csoportonkent<C>(s, columns);
    for (size_t from = 0, to = 0; from < rows.size(); from = to) {
      bool stood_for = false, standing = false;
      for (to = from; to < rows.size() && egyeznek<C>(s, columns, rows[from], rows[to]);
           ++to) {
        (bit_eleme(covered, size_t(rows[to])) ? stood_for : standing) = true;
      }
      if (stood_for && !standing)
        return "dependency " + std::to_string(f) + ": row " + std::to_string(rows[from]) +
               " stood for by no row of its group";
    }
  }
  return "";
}

// What is wrong with a dependency that is not due, or "": rows that agree on
// its left side agree on its right-hand column, since it ran after the last
// move in a left-hand column. Once a pass changed nothing, none is due.
template <class C>
std::string fixpont_hibaja(const allapot& s) {
  if (vege(s) && (s.menetek == 0 || s.menet.valtozott)) return "";  // a complete row
  for (size_t f = 0; f < s.m->fuggosegek.size(); ++f) {
    if (!vege(s) && bit_eleme(s.esedekes, int32_t(f))) continue;
    const oszlopsor left = bal(*s.m, s.m->fuggosegek[f]);
    const std::vector<int32_t> columns(left.begin(), left.end());
    const std::vector<int32_t> right{s.m->fuggosegek[f].jobb};
    const std::vector<int32_t> rows = csoportonkent<C>(s, columns);
    for (size_t i = 1; i < rows.size(); ++i) {
      if (egyeznek<C>(s, columns, rows[i - 1], rows[i]) &&
          !egyeznek<C>(s, right, rows[i - 1], rows[i]))
        return "dependency " + std::to_string(f) + " not due, but row " +
               std::to_string(rows[i]) + " disagrees with its group";
    }
  }
  return "";
}

// What is wrong with the group tables, or "": the budget kept, the tables
// given up empty; and each table as csoporttabla_hibaja sees it, up to
// date for the kepviselet of each dependency that is not due.
template <class C>
std::string csoportok_hibaja(const allapot& s) {
  csoportok& g = const_cast<csoportok&>(s.csoportok);  // read, not changed
  if (g.hasznalt > g.keret) return "the group tables take more than their budget";
  for (const csoporttabla& t : g.tablak) {
    if (t.elhagyva && (!t.helyek.empty() || !t.kulcsok.empty()))
      return "a table given up still holds slots";
  }
  const bool due_kept = !vege(s) || (s.menetek > 0 && !s.menet.valtozott);
  std::string wrong;
  for (size_t f = 0; f < s.m->fuggosegek.size() && wrong.empty(); ++f) {
    const int32_t i = s.fuggok[f].csoportjai;
    const csoporttabla* const t = tablaja(g, i);
    if (!t) continue;
    const bool naprakesz = due_kept && !bit_eleme(s.esedekes, int32_t(f)) &&
                           s.fuggok[f].jobb >= 0 && g.kepviseletek[size_t(i)].naprakesz;
    csoportkereso<C> k;
    std::vector<const C*> left;
    keresot_kezd(k, g, i, oszlopsor{}, tarja<C>(s).cellak.data(), left);
    wrong = csoporttabla_hibaja(k, *t, s.sorok, naprakesz);
    if (!wrong.empty()) wrong = "dependency " + std::to_string(f) + ": " + wrong;
  }
  return wrong;
}

// What is wrong with what the cells of type C keep: each column's classes,
// the rows that others stand for, the group tables, and the dependencies
// that are not due.
template <class C>
std::string sejtek_hibaja(const allapot& s) {
  for (size_t c = 0; c < s.oszlop.size(); ++c) {
    const std::string wrong =
        oszlop_hibaja(s.oszlop[c], oszlop_cellai<C>(s, int32_t(c)), s.sorok, true);
    if (!wrong.empty()) return "column " + std::to_string(c) + ": " + wrong;
  }
  std::string wrong = lefedes_hibaja<C>(s);
  if (wrong.empty()) wrong = csoportok_hibaja<C>(s);
  if (wrong.empty()) wrong = fixpont_hibaja<C>(s);
  return wrong;
}

// What is wrong with the due bits, or "": each dependency that a move
// concerns is due.
std::string esedekes_hibaja(const allapot& s) {
  for (size_t f = 0; f < s.m->fuggosegek.size() && !vege(s); ++f) {
    if (s.fuggok[f].jobb < 0 || bit_eleme(s.esedekes, int32_t(f))) continue;
    for (int32_t c : oszlopai(s, int32_t(f))) {
      if (s.oszlop[size_t(c)].mozgasok.mozgott > s.fuggok[f].alkalmazva)
        return "dependency " + std::to_string(f) + " missed a move";
    }
  }
  return "";
}

// What is wrong with the logs and the marks of the pass, or "".
std::string naplok_hibaja(const allapot& s) {
  if (std::any_of(s.menet.atnevezve.begin(), s.menet.atnevezve.end(),
                  [](uint64_t w) { return w != 0; }))
    return "a class still marked renamed";
  for (size_t c = 0; c < s.oszlop.size(); ++c) {
    const oszlopallapot& o = s.oszlop[c];
    if (!o.mozgasok.bejegyzesek.empty() && !o.naplozott)
      return "column " + std::to_string(c) + ": a log not listed";
    const std::string wrong = naplo_hibaja(o.mozgasok, s.naplo_korlat);
    if (!wrong.empty()) return "column " + std::to_string(c) + ": " + wrong;
  }
  return "";
}

// What is wrong with the counts of b-cells and complete rows, or "".
std::string szamok_hibaja(const allapot& s) {
  int32_t complete = 0;
  for (int32_t r = 0; r < s.sorok; ++r) {
    int32_t missing = 0;
    for (const oszlopallapot& o : s.oszlop) missing += o.jelek[r] >= 0;
    if (missing != s.hiany[size_t(r)])
      return "row " + std::to_string(r) + ": b-cells miscounted";
    complete += missing == 0;
  }
  if (complete != s.teljes_sorok) return "complete rows miscounted";
  return "";
}

}  // namespace

std::string ellenoriz(const allapot& s) {
  std::string wrong = esedekes_hibaja(s);
  if (wrong.empty()) wrong = naplok_hibaja(s);
  if (wrong.empty()) wrong = szamok_hibaja(s);
  if (wrong.empty()) {
    wrong = sejtenkent(s.sejtbajt,
                       [&](auto cell) { return sejtek_hibaja<decltype(cell)>(s); });
  }
  return wrong;
}
