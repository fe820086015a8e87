#include "input/reader.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "input/file.h"
#include "input/model.h"
#include "input/names.h"
#include "input/text.h"

namespace {

// Hands out the lines of a file held in memory. vege is set by the read that
// reaches the end: the read of a last line without a newline, or the read
// after a final newline, which yields an empty line.
struct sorolvaso {
  std::string_view rest;
  bool vege = false;
  int szam = 0;  // number of the line last read, from 1
};

std::string_view kovetkezo_sor(sorolvaso& in) {
  size_t end = in.rest.find('\n');
  std::string_view line = in.rest.substr(0, end);
  if (end == std::string_view::npos) {
    in.rest = {};
    in.vege = true;
  } else {
    in.rest.remove_prefix(end + 1);
  }
  ++in.szam;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return levag(line);
}

// Skips empty lines, stopping at the end of the input.
std::string_view atugor(sorolvaso& in, std::string_view line) {
  while (line.empty() && !in.vege) line = kovetkezo_sor(in);
  return line;
}

int hibas(const std::string& path, int line, const std::string& reason,
          std::string& hiba) {
  hiba = path + ":" + std::to_string(line) + ": " + reason;
  return 1;
}

// Notes that a line has a warning of a kind: the first such line is
// listed, the later ones counted.
void figyelmeztet(std::vector<figyelmeztetes>& w, gyanu fajta, int sor,
                  std::string_view nev) {
  for (figyelmeztetes& f : w) {
    if (f.fajta == fajta) {
      ++f.tovabbi;
      return;
    }
  }
  w.push_back(figyelmeztetes{fajta, sor, std::string(nev)});
}

// The first of pieces for which has holds, if any: the name a warning is
// about.
template <typename Test>
void elsore(std::vector<figyelmeztetes>& w, gyanu fajta, int sor,
            const std::vector<std::string_view>& pieces, Test has) {
  for (std::string_view piece : pieces) {
    if (has(piece)) {
      figyelmeztet(w, fajta, sor, piece);
      return;
    }
  }
}

// The warnings of a sub-schema line, split into pieces. Each test looks at
// the whole line first, which holds the names of nearly every input in
// plain ASCII, without "->" and without an empty name.
void semat_vizsgal(std::string_view line, const std::vector<std::string_view>& pieces,
                   int sor, std::vector<figyelmeztetes>& w) {
  elsore(w, gyanu::ures_nev, sor, pieces, [](std::string_view p) { return p.empty(); });
  if (line.find("->") != std::string_view::npos) {
    elsore(w, gyanu::nyil_a_semaban, sor, pieces,
           [](std::string_view p) { return p.find("->") != std::string_view::npos; });
  }
  if (vezerlot_tartalmaz(line)) {
    elsore(w, gyanu::vezerlo, sor, pieces, vezerlot_tartalmaz);
  }
  if (!utf8_e(line)) {
    elsore(w, gyanu::nem_utf8, sor, pieces,
           [](std::string_view p) { return !utf8_e(p); });
  }
}

// The reason for a name that no sub-schema holds; returns 2. tobbnek: the
// name is the right side of a line written as a multivalued dependency,
// which this reading does not take.
int ismeretlen(const std::string& path, int line, std::string_view name, bool tobbnek,
               std::string& hiba) {
  if (tobbnek) {
    hiba = formaz(
        "%s:%d: ismeretlen attributum: %s (X->>Y tobberteku fuggoseg: ezeket a "
        "lossless-check es a lossless-trace olvassa)",
        path.c_str(), line, idezet(name).c_str());
  } else {
    hibas(path, line, "ismeretlen attributum: " + idezet(name), hiba);
  }
  return 2;
}

// The schema section, as views into the input: the names of all its lines
// one after another, and where each line's names start; what the lines
// have that a user may not have meant, into w. Returns the first line of
// the dependency section, or an empty line when the input ends with the
// schema section.
std::string_view semakat_olvas(sorolvaso& in, std::vector<std::string_view>& names,
                               std::vector<size_t>& starts,
                               std::vector<figyelmeztetes>& w) {
  std::vector<std::string_view> pieces;
  std::string_view line = atugor(in, kovetkezo_sor(in));
  while (!line.empty()) {
    darabol(line, pieces);
    semat_vizsgal(line, pieces, in.szam, w);
    starts.push_back(names.size());
    names.insert(names.end(), pieces.begin(), pieces.end());
    if (in.vege) return {};
    line = kovetkezo_sor(in);
  }
  return atugor(in, line);
}

// Sorts the distinct names into m's columns, indexes them, and turns each
// schema line into a row of columns; a line equal to an earlier one adds no
// row. Equal rows are found by sorting, so that no choice of lines makes
// this slower than n log n comparisons.
void sorokat_epit(modell& m, const std::vector<std::string_view>& names,
                  const std::vector<size_t>& starts, nevindex& index) {
  std::vector<std::string_view> distinct = names;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  m.oszlopok.assign(distinct.begin(), distinct.end());
  index = indexel(m.oszlopok);

  std::vector<std::vector<int32_t>> rows(starts.size());
  for (size_t j = 0; j < rows.size(); ++j) {
    const size_t end = j + 1 < starts.size() ? starts[j + 1] : names.size();
    rows[j].reserve(end - starts[j]);
    for (size_t i = starts[j]; i < end; ++i) rows[j].push_back(keres(index, names[i]));
  }
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t x, size_t y) { return rows[x] < rows[y]; });
  std::vector<char> repeated(rows.size(), 0);
  for (size_t i = 1; i < order.size(); ++i) {
    if (rows[order[i]] == rows[order[i - 1]]) repeated[order[i]] = 1;
  }
  for (size_t j = 0; j < rows.size(); ++j) {
    if (!repeated[j]) m.relaciok.push_back(std::move(rows[j]));
  }
}

// Looks the names up, appending their columns to out; the first unknown
// name is returned through unknown.
bool oszlopai(const nevindex& index, const std::vector<std::string_view>& names,
              std::vector<int32_t>& out, std::string_view& unknown) {
  for (std::string_view name : names) {
    const int32_t column = keres(index, name);
    if (column < 0) {
      unknown = name;
      return false;
    }
    out.push_back(column);
  }
  return true;
}

// Counts the lines of the dependency section that starts at line, and the
// commas in them, so that the lists can be allocated once.
void meretez(modell& m, sorolvaso in, std::string_view line) {
  size_t lines = 0, names = 0;
  while (!line.empty()) {
    ++lines;
    names += size_t(std::count(line.begin(), line.end(), ',')) + 1;
    if (in.vege) break;
    line = kovetkezo_sor(in);
  }
  m.fuggosegek.reserve(lines);
  m.balok.reserve(names);
}

// X->>Y into m's multivalued dependencies. Returns 1, with the name,
// when one is not known.
int tobbet_olvas(modell& m, const std::vector<std::string_view>& left,
                 const std::vector<std::string_view>& right, const nevindex& index,
                 std::string_view& unknown) {
  tobb t;
  t.bal.kezdet = uint32_t(m.tobb_oszlopok.size());
  t.bal.hossz = uint32_t(left.size());
  if (!oszlopai(index, left, m.tobb_oszlopok, unknown)) return 1;
  t.jobb.kezdet = uint32_t(m.tobb_oszlopok.size());
  t.jobb.hossz = uint32_t(right.size());
  if (!oszlopai(index, right, m.tobb_oszlopok, unknown)) return 1;
  m.tobbek.push_back(t);
  return 0;
}

// Returns 0, or 1 (a line without "->") or 2 (a name no sub-schema holds)
// with hiba set.
int fuggosegeket_olvas(modell& m, const std::string& path, sorolvaso& in,
                       std::string_view line, const nevindex& index, bool mvds,
                       std::string& hiba) {
  meretez(m, in, line);
  std::vector<std::string_view> left, right;
  std::vector<int32_t> right_columns;
  std::string_view unknown;
  while (!line.empty()) {
    size_t arrow = line.find("->");
    if (arrow == std::string_view::npos)
      return hibas(path, in.szam, "hianyzik a \"->\"", hiba);
    const bool mvd = mvds && line.substr(arrow + 2, 1) == ">";
    std::string_view rest = line.substr(arrow + (mvd ? 3 : 2));
    darabol(line.substr(0, arrow), left);
    darabol(rest.substr(0, rest.find("->")), right);  // a second arrow ends it
    // "->A" names the empty attribute when a sub-schema holds it; else its
    // left side is empty: A has one value in every row ("->>Y": the relation
    // is the product of its Y and the rest).
    if (left.size() == 1 && left[0].empty() && keres(index, left[0]) < 0) left.clear();
    if (mvd) {
      if (tobbet_olvas(m, left, right, index, unknown) != 0) {
        return ismeretlen(path, in.szam, unknown, false, hiba);
      }
      if (in.vege) break;
      line = kovetkezo_sor(in);
      continue;
    }
    const uint32_t start = uint32_t(m.balok.size());
    right_columns.clear();
    if (!oszlopai(index, left, m.balok, unknown) ||
        !oszlopai(index, right, right_columns, unknown)) {
      // X->>Y read as X->Y names ">Y", which no sub-schema holds.
      const bool looks_multivalued = line.compare(arrow, 3, "->>") == 0 &&
                                     !right.empty() && unknown.data() == right[0].data();
      return ismeretlen(path, in.szam, unknown, looks_multivalued, hiba);
    }
    for (int32_t column : right_columns) {
      m.fuggosegek.push_back(fugg{column, {start, uint32_t(left.size())}});
    }
    if (in.vege) break;
    line = kovetkezo_sor(in);
  }
  return 0;
}

}  // namespace

int beolvas(modell& m, const std::string& path, std::string& hiba, bool tobbertekuek,
            puffer* tartalom, bool tablaval) {
  m = modell{};
  puffer own;
  puffer& content = tartalom ? *tartalom : own;
  std::string reason;
  if (olvas(path, content, reason) != 0) {
    hiba = path + ": " + reason;
    return 1;
  }
  return elemez(m, szovege(content), path, hiba, tobbertekuek, tablaval);
}

int elemez(modell& m, std::string_view content, const std::string& path,
           std::string& hiba, bool tobbertekuek, bool tablaval) {
  m = modell{};
  sorolvaso in{content};
  std::string_view line;
  nevindex index;
  {
    std::vector<std::string_view> names;
    std::vector<size_t> starts;
    line = semakat_olvas(in, names, starts, m.figyelmeztetesek);
    if (starts.empty()) figyelmeztet(m.figyelmeztetesek, gyanu::nincs_sema, 0, {});
    sorokat_epit(m, names, starts, index);
  }
  const int read = fuggosegeket_olvas(m, path, in, line, index, tobbertekuek, hiba);
  if (read != 0) return read;
  if (tablaval && tablat_epit(m, hiba) != 0) {
    hiba = path + ": " + hiba;
    return 1;
  }
  return 0;
}
