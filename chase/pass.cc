// One pass of the chase: every dependency in file order, each applied to the
// tableau as the earlier ones left it.
//
// Applying a dependency joins, in its right-hand column, the classes of all
// rows that agree on its left side, naming each joined class by its lowest
// symbol. The result does not depend on the order of the joins, so rows can
// be grouped by their left-hand classes instead of compared pair by pair.
#include <algorithm>

#include "chase/chase.h"
#include "chase/state.h"

namespace {

bool kesobbi(uint32_t t, const atiras& a) {
  return t < a.ido;
}

// The symbol of row r in column c: its class's.
int32_t jel(const allapot& s, int32_t c, int32_t r) {
  return s.oszlop[c][s.osztaly[c][r]];
}

elem cellaja(int32_t c, int32_t symbol) {
  return elem{symbol < 0 ? 'a' : 'b', symbol, c};
}

// The rows of a class whose cells turn into a-cells lose a missing cell.
void a_lesz(allapot& s, int32_t c, int32_t id) {
  if (s.oszlop[c][id] < 0) return;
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
  const int32_t before_r = jel(s, c, r), before_k = jel(s, c, k);
  if (s.meret[c][big] < s.meret[c][small]) std::swap(big, small);
  int32_t* cells = s.oszlop[c];
  const int32_t symbol = std::min(cells[big], cells[small]);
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
  if (s.meret[c][small] == 1) ++s.kozos[c];
  if (s.meret[c][big] == 1) {
    ++s.kozos[c];
    s.osztalyok[c].push_back(big);
  }
  s.meret[c][big] += s.meret[c][small];
  s.teli[c] = s.meret[c][big] == int32_t(relaciok.size());
  cells[big] = symbol;
  s.piszkos[c] = 1;
  s.valtozott = true;
  if (naplo) {
    const bool r_first = r < k;
    naplo->push_back(osszevonas{
        f, std::min(r, k), std::max(r, k), c, cellaja(c, r_first ? before_r : before_k),
        cellaja(c, r_first ? before_k : before_r), cellaja(c, symbol)});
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

// The left-hand column with the fewest rows that share their class.
int32_t legritkabb(const allapot& s, const int32_t* left, const int32_t* end) {
  int32_t best = *left;
  for (; left != end; ++left) {
    if (s.kozos[*left] < s.kozos[best]) best = *left;
  }
  return best;
}

// The left-hand class ids of row r, but for the first column's, in one key:
// packed side by side when they fit in 63 bits (s.kulcs_bitek bits each), so
// that equal keys mean agreement, else mixed, so that equal keys must be
// checked. 0 when in some left-hand column the row's class holds it alone.
uint64_t kulcs(const allapot& s, int32_t r) {
  uint64_t key = 0;
  for (size_t i = 1; i < s.bal_osztaly.size(); ++i) {
    const int32_t id = s.bal_osztaly[i][r];
    if (s.bal_meret[i][id] == 1) return 0;
    if (s.kulcs_bitek > 0) {
      key = key << s.kulcs_bitek | uint64_t(id);
    } else {
      key = (key ^ uint64_t(id)) * 0xFF51AFD7ED558CCDull;
      key ^= key >> 32;
    }
  }
  return key | 1ull << 63;
}

// Joins, on the right, the rows of one class of the first left-hand column
// that agree on the whole left side: a hash table of keys finds for each row
// an earlier row with its key.
void csoport(allapot& s, int32_t f, int32_t first, int32_t id,
             std::vector<osszevonas>* naplo) {
  // Rows that share one class on the right have nothing to join.
  const int32_t* right = s.osztaly[s.jobb[f]].data();
  const int32_t* next = s.kov[first].data();
  int32_t row = next[id];
  while (row != id && right[row] == right[id]) row = next[row];
  if (row == id) return;
  size_t slots = 8;
  while (slots < 2 * size_t(s.meret[first][id])) slots *= 2;
  if (s.hasito_kulcs.size() < slots) {
    s.hasito_kulcs.resize(slots);
    s.hasito_sor.resize(slots);
  }
  std::fill(s.hasito_kulcs.begin(), s.hasito_kulcs.begin() + slots, 0);
  const size_t mask = slots - 1;
  row = id;
  do {
    if (const uint64_t key = kulcs(s, row)) {
      size_t at = (key * 0x9E3779B97F4A7C15ull) >> 40 & mask;
      for (; s.hasito_kulcs[at] != 0; at = (at + 1) & mask) {
        if (s.hasito_kulcs[at] == key &&
            (s.kulcs_bitek > 0 || egyezik(s, s.hasito_sor[at], row))) {
          break;
        }
      }
      if (s.hasito_kulcs[at] == 0) {
        s.hasito_kulcs[at] = key;
        s.hasito_sor[at] = row;
      } else {
        osszevon(s, f, s.jobb[f], s.hasito_sor[at], row, naplo);
      }
    }
    row = next[row];
  } while (row != id);
}

// Applies dependency f. Two rows that agree on the left side share a class
// of its first column (the one where fewest rows share a class), so each
// such class is grouped on its own. On a later application only the classes
// holding a row moved in a left-hand column since the last one can hold a
// new agreement, since two rows that come to agree do so because one of
// them moved. Every class is grouped on a first application, when a log has
// dropped moves that it would need, or when the moves outnumber the rows in
// shared classes.
void alkalmaz(allapot& s, int32_t f, std::vector<osszevonas>* naplo) {
  const int32_t* left = s.bal.data() + s.bal_kezdet[f];
  const int32_t* end = s.bal.data() + s.bal_kezdet[f + 1];
  const int32_t first = legritkabb(s, left, end);
  const size_t at = size_t(std::find(left, end, first) - left);
  std::swap(s.bal_osztaly[0], s.bal_osztaly[at]);
  std::swap(s.bal_meret[0], s.bal_meret[at]);
  int bits = 1;
  while (bits < 31 && (size_t(1) << bits) < relaciok.size()) ++bits;
  s.kulcs_bitek = s.kulcs_csomagolhato && (end - left - 1) * bits <= 63 ? bits : 0;
  const std::vector<int32_t>& id = s.osztaly[first];
  const int32_t* size = s.meret[first].data();
  auto group = [&](int32_t r) {
    const int32_t c = id[r];
    if (size[c] < 2 || s.bejarva[c] == s.ido) return;
    s.bejarva[c] = s.ido;
    csoport(s, f, first, c, naplo);
  };
  const uint32_t since = s.alkalmazva[f];
  bool all = since == 0;
  size_t moved = 0;
  std::vector<uint32_t>& from = s.naplo_eleje;  // where each column's new moves start
  from.clear();
  for (const int32_t* c = left; c != end && !all; ++c) {
    const std::vector<atiras>& log = s.atirt[*c];
    const bool none = log.empty() || log.back().ido <= since;
    from.push_back(
        none ? uint32_t(log.size())
             : uint32_t(std::upper_bound(log.begin(), log.end(), since, kesobbi) -
                        log.begin()));
    moved += log.size() - from.back();
    all = s.levagva[*c] >= since || moved > size_t(s.kozos[first]);
  }
  if (all) {
    for (int32_t c : s.osztalyok[first]) {
      if (id[c] == c) csoport(s, f, first, c, naplo);
    }
    return;
  }
  for (size_t i = 0; i < from.size(); ++i) {
    const std::vector<atiras>& log = s.atirt[left[i]];
    for (size_t at = from[i]; at < log.size(); ++at) group(log[at].sor);
  }
}

// Writes every cell of the changed columns, and forgets the moves that every
// dependency has seen: those of applications up to seen.
void frissit(allapot& s, uint32_t seen) {
  for (size_t c = 0; c < s.oszlop.size(); ++c) {
    auto& log = s.atirt[c];
    log.erase(log.begin(), std::upper_bound(log.begin(), log.end(), seen, kesobbi));
    if (!s.piszkos[c]) continue;
    s.piszkos[c] = 0;
    int32_t* cells = s.oszlop[c];
    const std::vector<int32_t>& id = s.osztaly[c];
    for (size_t r = 0; r < id.size(); ++r) cells[r] = cells[id[r]];
  }
}

// Application numbers are 32 bits. Before they could run out, every
// dependency is marked unapplied, so that the next pass groups all rows.
void szamlalot_nulaz(allapot& s) {
  if (s.ido < UINT32_MAX - s.jobb.size() - 1) return;
  s.ido = 0;
  std::fill(s.alkalmazva.begin(), s.alkalmazva.end(), 0);
  std::fill(s.bejarva.begin(), s.bejarva.end(), 0);
  for (auto& log : s.atirt) log.clear();
}

// One class fills column c.
bool tele(const allapot& s, int32_t c) {
  return s.teli[c];
}

// Resolves the names of dependency f, the next one unresolved.
void felold(allapot& s, int32_t f) {
  const fugg& d = fuggosegek[f];
  const int32_t right = d.jobb;
  const size_t start = s.bal.size();
  bool useless = tele(s, right);
  if (!useless) {
    for (int32_t column : bal(d)) s.bal.push_back(column);
    std::sort(s.bal.begin() + start, s.bal.end());
    s.bal.erase(std::unique(s.bal.begin() + start, s.bal.end()), s.bal.end());
    // A dependency whose right side is on its left can change nothing.
    useless = std::binary_search(s.bal.begin() + start, s.bal.end(), right);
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
    alkalmaz(s, f, naplo);
    s.alkalmazva[f] = s.ido;
  }
  frissit(s, start);
  ++s.menetek;
}
