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
void osszevon(allapot& s, int32_t f, int32_t c, int32_t r, int32_t k,
              std::vector<osszevonas>* naplo) {
  std::vector<int32_t>& id = s.osztaly[c];
  int32_t big = id[r], small = id[k];
  if (big == small) return;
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

bool egyezik(const allapot& s, const int32_t* left, const int32_t* end, int32_t r,
             int32_t k) {
  for (; left != end; ++left) {
    if (s.osztaly[*left][r] != s.osztaly[*left][k]) return false;
  }
  return true;
}

// A row can agree with another on the left side only if none of its
// left-hand classes holds it alone.
bool egyedi(const allapot& s, const int32_t* left, const int32_t* end, int32_t r) {
  for (; left != end; ++left) {
    if (s.meret[*left][s.osztaly[*left][r]] == 1) return true;
  }
  return false;
}

// Splits each group of rows by the rows' classes in column c, keeping the
// parts of two rows or more.
void szetvalaszt(allapot& s, int32_t c) {
  const std::vector<int32_t>& id = s.osztaly[c];
  std::vector<int32_t>& rows = s.sorok;
  std::vector<int32_t>& out = s.masik;
  std::vector<int32_t>& seen = s.lattam;
  out.resize(rows.size());
  s.uj_csoportok.clear();
  uint32_t at = 0;
  for (auto [begin, end] : s.csoportok) {
    seen.clear();
    for (uint32_t i = begin; i < end; ++i) {
      if (s.szam[id[rows[i]]]++ == 0) seen.push_back(id[rows[i]]);
    }
    for (int32_t group : seen) {
      if (s.szam[group] < 2) continue;
      s.hely[group] = int32_t(at);
      s.uj_csoportok.emplace_back(at, at + s.szam[group]);
      at += s.szam[group];
    }
    for (uint32_t i = begin; i < end; ++i) {
      int32_t group = id[rows[i]];
      if (s.szam[group] >= 2) out[s.hely[group]++] = rows[i];
    }
    for (int32_t group : seen) s.szam[group] = 0;
  }
  out.resize(at);
  rows.swap(out);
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

// Groups every row that may agree with another by its left-hand classes.
void teljes(allapot& s, int32_t f, std::vector<osszevonas>* naplo) {
  const int32_t* left = s.bal.data() + s.bal_kezdet[f];
  const int32_t* end = s.bal.data() + s.bal_kezdet[f + 1];
  std::vector<int32_t>& rows = s.sorok;
  rows.clear();
  for (int32_t r : s.kozos[legritkabb(s, left, end)]) {
    if (!egyedi(s, left, end, r)) rows.push_back(r);
  }
  s.csoportok.assign(1, {0, uint32_t(rows.size())});
  for (const int32_t* c = left; c != end && !rows.empty(); ++c) szetvalaszt(s, *c);
  for (auto [begin, end] : s.csoportok) {
    for (uint32_t i = begin + 1; i < end; ++i) {
      osszevon(s, f, s.jobb[f], rows[begin], rows[i], naplo);
    }
  }
}

// The left-hand column where row r's class is smallest.
int32_t legszukebb(const allapot& s, const int32_t* left, const int32_t* end, int32_t r) {
  int32_t best = *left;
  for (; left != end; ++left) {
    if (s.meret[*left][s.osztaly[*left][r]] < s.meret[best][s.osztaly[best][r]])
      best = *left;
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
  for (const int32_t* c = left; c != end; ++c) {
    if (s.levagva[*c] >= since) return false;
  }
  for (const int32_t* c = left; c != end; ++c) {
    const auto& log = s.atirt[*c];
    auto it = std::upper_bound(log.begin(), log.end(), since,
                               [](uint32_t t, const atiras& a) { return t < a.ido; });
    for (; it != log.end(); ++it) {
      int32_t r = it->sor;
      if (s.jelolve[r] == mark || egyedi(s, left, end, r)) continue;
      s.jelolve[r] = mark;
      int32_t col = legszukebb(s, left, end, r);
      cost += s.meret[col][s.osztaly[col][r]];
      if (cost > budget) return false;
      changed.push_back(r);
    }
  }
  for (int32_t r : changed) {
    const std::vector<int32_t>& next = s.kov[legszukebb(s, left, end, r)];
    for (int32_t k = next[r]; k != r; k = next[k]) {
      if (egyezik(s, left, end, r, k)) osszevon(s, f, s.jobb[f], r, k, naplo);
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
  for (auto& log : s.atirt) log.clear();
}

}  // namespace

void menet(allapot& s, std::vector<osszevonas>* naplo) {
  szamlalot_nulaz(s);
  const uint32_t start = s.ido;
  s.valtozott = false;
  for (int32_t f = 0; f < int32_t(s.jobb.size()); ++f) {
    if (s.jobb[f] < 0) continue;
    ++s.ido;
    if (!valtozasok(s, f, naplo)) teljes(s, f, naplo);
    s.alkalmazva[f] = s.ido;
  }
  frissit(s, start);
  ++s.menetek;
}
