// One pass of the chase: every dependency in file order, each applied to the
// tableau as the earlier ones left it.
//
// Applying a dependency joins, in its right-hand column, the classes of all
// rows that agree on its left side, naming each joined class by its lowest
// symbol. The result does not depend on the order of the joins, so rows can
// be grouped by their left-hand classes instead of compared pair by pair.
#include <algorithm>

#include "chase/chase.h"

namespace {

bool kesobbi(uint32_t t, const atiras& a) {
  return t < a.ido;
}

// The cell of row r in column c: its class's.
elem cella(const allapot& s, int32_t c, int32_t r) {
  return (*s.oszlop[c])[s.osztaly[c][r]];
}

// The rows of a class whose cells turn into a-cells lose a missing cell.
void a_lesz(allapot& s, int32_t c, int32_t id) {
  if ((*s.oszlop[c])[id].jel == 'a') return;
  int32_t row = id;
  do {
    if (--s.hiany[row] == 0) ++s.teljes;
    row = s.kov[c][row];
  } while (row != id);
}

// Logs that row moved in column c. Once the log holds about as many moves as
// the column has rows, looking at them costs about as much as grouping every
// row, so the older half is dropped.
void naploz(allapot& s, int32_t c, int32_t row) {
  std::vector<atiras>& log = s.atirt[c];
  if (log.size() >= s.naplo_korlat) {
    const size_t half = log.size() / 2;
    s.levagva[c] = log[half - 1].ido;
    log.erase(log.begin(), log.begin() + half);
  }
  log.push_back(atiras{s.ido, row});
}

// Joins the classes of rows r and k in column c under the lower symbol. The
// rows of the smaller class take the larger one's id and are logged.
void egyesit(allapot& s, int32_t f, int32_t c, int32_t r, int32_t k,
             std::vector<osszevonas>* naplo) {
  std::vector<int32_t>& id = s.osztaly[c];
  int32_t big = id[r], small = id[k];
  const elem before_r = cella(s, c, r), before_k = cella(s, c, k);
  if (s.meret[c][big] < s.meret[c][small]) std::swap(big, small);
  std::vector<elem>& cells = *s.oszlop[c];
  const int32_t symbol = std::min(cells[big].sor, cells[small].sor);
  if (symbol < 0) {
    a_lesz(s, c, big);
    a_lesz(s, c, small);
  }
  int32_t row = small;
  do {
    id[row] = big;
    naploz(s, c, row);
    row = s.kov[c][row];
  } while (row != small);
  std::swap(s.kov[c][big], s.kov[c][small]);  // one ring of the two
  // A class of one row is known by that row.
  if (s.meret[c][small] == 1) s.kozos[c].push_back(small);
  if (s.meret[c][big] == 1) s.kozos[c].push_back(big);
  s.meret[c][big] += s.meret[c][small];
  cells[big].sor = symbol;
  cells[big].jel = symbol < 0 ? 'a' : 'b';
  s.piszkos[c] = 1;
  s.valtozott = true;
  if (naplo) {
    const bool r_first = r < k;
    naplo->push_back(osszevonas{f, std::min(r, k), std::max(r, k), c,
                                r_first ? before_r : before_k,
                                r_first ? before_k : before_r, cella(s, c, r)});
  }
}

// Most calls find the two rows in one class already.
inline void osszevon(allapot& s, int32_t f, int32_t c, int32_t r, int32_t k,
                     std::vector<osszevonas>* naplo) {
  if (s.osztaly[c][r] != s.osztaly[c][k]) egyesit(s, f, c, r, k, naplo);
}

// Points bal_osztaly and bal_meret at dependency f's left-hand columns.
void bal_oldal(allapot& s, int32_t f) {
  s.bal_osztaly.clear();
  s.bal_meret.clear();
  for (uint32_t i = s.bal_kezdet[f]; i < s.bal_kezdet[f + 1]; ++i) {
    s.bal_osztaly.push_back(s.osztaly[s.bal[i]].data());
    s.bal_meret.push_back(s.meret[s.bal[i]].data());
  }
}

// Rows r and k agree on the left side.
bool egyezik(const allapot& s, int32_t r, int32_t k) {
  for (const int32_t* id : s.bal_osztaly) {
    if (id[r] != id[k]) return false;
  }
  return true;
}

// A row can agree with another on the left side only if none of its
// left-hand classes holds it alone.
bool egyedi(const allapot& s, int32_t r) {
  for (size_t i = 0; i < s.bal_osztaly.size(); ++i) {
    if (s.bal_meret[i][s.bal_osztaly[i][r]] == 1) return true;
  }
  return false;
}

// Splits each group of rows by the rows' classes in column c, keeping the
// parts of two rows or more.
void szetvalaszt(allapot& s, int32_t c) {
  const int32_t* id = s.osztaly[c].data();
  int32_t* count = s.szam.data();
  int32_t* place = s.hely.data();
  const std::vector<int32_t>& rows = s.sorok;
  std::vector<int32_t>& out = s.masik;
  std::vector<int32_t>& seen = s.lattam;
  out.resize(rows.size());
  s.uj_csoportok.clear();
  uint32_t at = 0;
  for (auto [begin, end] : s.csoportok) {
    seen.clear();
    for (uint32_t i = begin; i < end; ++i) {
      if (count[id[rows[i]]]++ == 0) seen.push_back(id[rows[i]]);
    }
    for (int32_t group : seen) {
      if (count[group] < 2) {
        place[group] = -1;
      } else {
        place[group] = int32_t(at);
        s.uj_csoportok.emplace_back(at, at + count[group]);
        at += count[group];
      }
      count[group] = 0;
    }
    for (uint32_t i = begin; i < end; ++i) {
      int32_t& p = place[id[rows[i]]];
      if (p >= 0) out[p++] = rows[i];
    }
  }
  out.resize(at);
  s.sorok.swap(out);
  s.csoportok.swap(s.uj_csoportok);
}

// The left-hand column with the fewest rows that share their class.
int32_t legritkabb(const allapot& s, const int32_t* left, const int32_t* end) {
  int32_t best = *left;
  for (; left != end; ++left) {
    if (s.kozos[*left].size() < s.kozos[best].size()) best = *left;
  }
  return best;
}

// Groups every row that may agree with another by its left-hand classes:
// first by the classes of the column where fewest rows share one, walking
// their rings, then by the other columns in turn.
void teljes(allapot& s, int32_t f, std::vector<osszevonas>* naplo) {
  const int32_t* left = s.bal.data() + s.bal_kezdet[f];
  const int32_t* end = s.bal.data() + s.bal_kezdet[f + 1];
  const int32_t first = legritkabb(s, left, end);
  const std::vector<int32_t>& id = s.osztaly[first];
  const std::vector<int32_t>& right = s.osztaly[s.jobb[f]];
  std::vector<int32_t>& rows = s.sorok;
  rows.clear();
  s.csoportok.clear();
  bool one_class = true;  // on the right, as far as the rows go
  for (int32_t r : s.kozos[first]) {
    if (s.bejarva[id[r]] == s.ido) continue;
    s.bejarva[id[r]] = s.ido;
    const uint32_t begin = uint32_t(rows.size());
    int32_t row = id[r];
    do {
      if (!egyedi(s, row)) {
        one_class = one_class && (rows.empty() || right[row] == right[rows[0]]);
        rows.push_back(row);
      }
      row = s.kov[first][row];
    } while (row != id[r]);
    if (rows.size() - begin >= 2) {
      s.csoportok.emplace_back(begin, uint32_t(rows.size()));
    } else {
      rows.resize(begin);
    }
  }
  if (one_class) return;
  for (const int32_t* c = left; c != end && !rows.empty(); ++c) {
    if (*c != first) szetvalaszt(s, *c);
  }
  for (auto [begin, end] : s.csoportok) {
    for (uint32_t i = begin + 1; i < end; ++i) {
      osszevon(s, f, s.jobb[f], rows[begin], rows[i], naplo);
    }
  }
}

// The left-hand column (its place on the left side) where row r's class is
// smallest, or -1 when in some left-hand column the row's class holds it
// alone.
int32_t legszukebb(const allapot& s, int32_t r) {
  int32_t best = -1, best_size = INT32_MAX;
  for (size_t i = 0; i < s.bal_osztaly.size(); ++i) {
    int32_t size = s.bal_meret[i][s.bal_osztaly[i][r]];
    if (size == 1) return -1;
    if (size < best_size) best = int32_t(i), best_size = size;
  }
  return best;
}

// Looks only at the rows renamed in a left-hand column since the last
// application: each is compared with the rows of its smallest left-hand
// class. Returns false, having changed nothing, on a first application or
// when that would cost more than grouping every row.
bool valtozasok(allapot& s, int32_t f, std::vector<osszevonas>* naplo) {
  const int32_t* left = s.bal.data() + s.bal_kezdet[f];
  const int32_t* end = s.bal.data() + s.bal_kezdet[f + 1];
  const uint32_t since = s.alkalmazva[f];
  if (since == 0 || left == end) return false;
  const int64_t budget = int64_t(s.kozos[legritkabb(s, left, end)].size()) * (end - left);
  int64_t cost = 0;
  const uint32_t mark = s.ido;
  std::vector<int32_t>& changed = s.sorok;
  changed.clear();
  // Each moved row costs a look at one class at least.
  std::vector<int32_t>& from = s.lattam;   // where each column's new moves start
  std::vector<int32_t>& column = s.masik;  // the column to search for each changed row
  from.clear();
  column.clear();
  int64_t moved = 0;
  for (const int32_t* c = left; c != end; ++c) {
    if (s.levagva[*c] >= since) return false;
    const auto& log = s.atirt[*c];
    from.push_back(
        int32_t(std::upper_bound(log.begin(), log.end(), since, kesobbi) - log.begin()));
    moved += int64_t(log.size()) - from.back();
  }
  if (moved > budget) return false;
  for (size_t i = 0; i < from.size(); ++i) {
    const auto& log = s.atirt[left[i]];
    for (size_t at = size_t(from[i]); at < log.size(); ++at) {
      int32_t r = log[at].sor;
      if (s.jelolve[r] == mark) continue;
      s.jelolve[r] = mark;
      int32_t narrowest = legszukebb(s, r);
      if (narrowest < 0) continue;
      cost += s.bal_meret[narrowest][s.bal_osztaly[narrowest][r]];
      if (cost > budget) return false;
      changed.push_back(r);
      column.push_back(left[narrowest]);
    }
  }
  for (size_t i = 0; i < changed.size(); ++i) {
    const int32_t r = changed[i];
    const std::vector<int32_t>& next = s.kov[column[i]];
    for (int32_t k = next[r]; k != r; k = next[k]) {
      if (egyezik(s, r, k)) osszevon(s, f, s.jobb[f], r, k, naplo);
    }
  }
  return true;
}

// Writes every cell of the changed columns, and forgets the moves that every
// dependency has seen: those of applications up to seen.
void frissit(allapot& s, uint32_t seen) {
  for (size_t c = 0; c < s.oszlop.size(); ++c) {
    auto& log = s.atirt[c];
    log.erase(log.begin(),
              std::upper_bound(log.begin(), log.end(), seen,
                               [](uint32_t t, const atiras& a) { return t < a.ido; }));
    if (!s.piszkos[c]) continue;
    s.piszkos[c] = 0;
    std::vector<elem>& cells = *s.oszlop[c];
    for (size_t r = 0; r < cells.size(); ++r) cells[r] = cella(s, int32_t(c), int32_t(r));
  }
}

// Application numbers are 32 bits. Before they could run out, every
// dependency is marked unapplied, so that the next pass groups all rows.
void szamlalot_nulaz(allapot& s) {
  if (s.ido < UINT32_MAX - s.jobb.size() - 1) return;
  s.ido = 0;
  std::fill(s.alkalmazva.begin(), s.alkalmazva.end(), 0);
  std::fill(s.jelolve.begin(), s.jelolve.end(), 0);
  std::fill(s.bejarva.begin(), s.bejarva.end(), 0);
  for (auto& log : s.atirt) log.clear();
}

// One class fills column c.
bool tele(const allapot& s, int32_t c) {
  return s.meret[c][s.osztaly[c][0]] == int32_t(relaciok.size());
}

// Resolves the names of dependency f, the next one unresolved.
void felold(allapot& s, int32_t f) {
  const fugg& d = fuggosegek[f];
  const int32_t right = keres(s.index, d.jobb);
  const size_t start = s.bal.size();
  bool useless = right < 0 || tele(s, right);
  if (!useless) {
    for (const std::string& name : d.bal) s.bal.push_back(keres(s.index, name));
    std::sort(s.bal.begin() + start, s.bal.end());
    s.bal.erase(std::unique(s.bal.begin() + start, s.bal.end()), s.bal.end());
    // A dependency whose right side is on its left can change nothing.
    useless = std::binary_search(s.bal.begin() + start, s.bal.end(), -1) ||
              std::binary_search(s.bal.begin() + start, s.bal.end(), right);
  }
  if (useless) s.bal.resize(start);
  s.jobb.push_back(useless ? -1 : right);
  s.bal_kezdet.push_back(uint32_t(s.bal.size()));
}

}  // namespace

void menet(allapot& s, std::vector<osszevonas>* naplo) {
  szamlalot_nulaz(s);
  const uint32_t start = s.ido;
  s.valtozott = false;
  for (int32_t f = 0; f < int32_t(fuggosegek.size()); ++f) {
    if (f == int32_t(s.jobb.size())) felold(s, f);
    if (s.jobb[f] < 0) continue;
    const int32_t right = s.jobb[f];
    if (tele(s, right)) {
      s.jobb[f] = -1;  // one symbol fills the column: nothing left to join
      continue;
    }
    ++s.ido;
    bal_oldal(s, f);
    if (!valtozasok(s, f, naplo)) teljes(s, f, naplo);
    s.alkalmazva[f] = s.ido;
  }
  frissit(s, start);
  ++s.menetek;
}
