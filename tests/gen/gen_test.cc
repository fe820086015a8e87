// The generator's sets, read back from the files it wrote and judged again
// by the reader and the whole judgement: every order of the table met.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/analysis.h"
#include "driver/check_json.h"
#include "gen/order.h"
#include "gen/output.h"
#include "gen/search.h"
#include "input/reader.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;

// A directory name of its own under the system's temporary one, not made.
fs::path uj_konyvtar(const std::string& nev) {
  // The process id keeps two test processes running at once apart. Within one process the same nev
  // gives the same path, so a caller that reuses a name removes the directory first.
  return fs::temp_directory_path() /
         ("lossless-gen-" + nev + "-" + std::to_string(getpid()));
}

// Makes the set of r in dir. Returns 0, or 1 with hiba set.
int keszit(rendeles r, const fs::path& dir, std::string& hiba) {
  // r is a copy, so the caller's order keeps its own kimenet.
  r.kimenet = dir.string();
  std::vector<talalat> t;
  std::vector<kimeneti_fajl> f;
  // The short circuit stops at the first step that fails, leaving its message in hiba; kiir is
  // reached only when both steps return 0.
  if (general(r, t, hiba) != 0 || fajlok(t, f, hiba) != 0) return 1;
  return kiir(r.kimenet, f, hiba);
}

// The names A .. Z, A1 .. Z1, ... of n attributes, sorted as the reader sorts.
std::vector<std::string> nevek(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) {
    // For i = 0 this is "A", for 25 "Z", for 26 "A1" and for 27 "B1".
    v.push_back(std::string(1, char('A' + i % 26)) +
                (i < 26 ? "" : std::to_string(i / 26)));
  }
  // Needed once n passes 26: "A1" has to move from the end to between "A" and "B".
  std::sort(v.begin(), v.end());
  return v;
}

// One order and what the judgement must find. A negative vesztesegmentes or menetek, or a forma of
// 0, is passed on to the generator but not compared with the result.
struct eset {
  int attributumok, semak, fuggosegek, vesztesegmentes, menetek, forma;
};

// The row with 28 attributes runs past the single letters, so the names A1 and B1 are met too.
const eset esetek[] = {
    {8, 4, 8, 1, 3, 0}, {8, 4, 8, -1, 3, 0},    {6, 3, 6, 0, 2, 2},
    {5, 2, 4, 1, 2, 1}, {7, 3, 7, 1, -1, 3},    {6, 3, 5, 0, 1, 4},
    {8, 4, 8, 0, 4, 0}, {28, 5, 10, -1, -1, 0}, {3, 3, 2, 1, -1, 0},
};

TEST(Gen, EveryOrderMetAsTheFilesReadBackShow) {
  int seed = 0;
  for (const eset& c : esetek) {
    rendeles r;
    r.darab = 6;
    // Seeds count from 1, so the number in the trace is both the seed and the row's place in
    // esetek.
    r.mag = uint64_t(++seed);
    r.attributumok = c.attributumok, r.semak = c.semak, r.fuggosegek = c.fuggosegek;
    r.vesztesegmentes = c.vesztesegmentes, r.menetek = c.menetek, r.forma = c.forma;
    SCOPED_TRACE("order " + std::to_string(seed));
    const fs::path dir = uj_konyvtar("order");
    std::string hiba;
    ASSERT_EQ(keszit(r, dir, hiba), 0) << hiba;
    std::istringstream index(fajl_szovege((dir / "index.csv").string()));
    std::string line;
    std::getline(index, line);
    // getline takes off the "\n" only; the "\r" left at the end shows that the index ends its
    // lines with CRLF.
    EXPECT_EQ(line, "file,attributes,schemas,dependencies,lossless,passes,lowest\r");
    std::set<std::string> texts;
    for (int i = 0; i < r.darab; ++i) {
      const std::string nev = sorszam(i, r.darab) + ".txt";
      SCOPED_TRACE(nev);
      const std::string text = fajl_szovege((dir / nev).string());
      EXPECT_TRUE(texts.insert(text).second) << "written twice";
      modell m;
      ASSERT_EQ(beolvas(m, (dir / nev).string(), hiba), 0) << hiba;
      // The model's columns are the names of its sub-schemas: their union.
      EXPECT_EQ(m.oszlopok, nevek(c.attributumok));
      ASSERT_EQ(int(m.relaciok.size()), c.semak);
      EXPECT_EQ(int(m.fuggosegek.size()), c.fuggosegek);
      // Column numbers of each sub-schema as a set. std::includes below needs both ranges in
      // ascending order, so this relies on oszlophalmaz returning them so.
      std::vector<std::vector<int32_t>> semak;
      for (const auto& row : m.relaciok)
        semak.push_back(oszlophalmaz({row.data(), row.data() + row.size()}));
      for (size_t a = 0; a < semak.size(); ++a) {
        for (size_t b = 0; b < semak.size(); ++b) {
          // Two equal sub-schemas at different places fail here as well, since each includes the
          // other.
          EXPECT_TRUE(a == b || !std::includes(semak[b].begin(), semak[b].end(),
                                               semak[a].begin(), semak[a].end()))
              << "sub-schema " << a + 1 << " inside " << b + 1;
        }
      }
      std::set<std::pair<std::vector<int32_t>, int32_t>> deps;
      for (const fugg& d : m.fuggosegek) {
        const std::vector<int32_t> left = oszlophalmaz(bal(m, d));
        EXPECT_FALSE(std::binary_search(left.begin(), left.end(), d.jobb)) << "trivial";
        // The key is the left side as a set together with the right side, so one left side may
        // recur with another jobb.
        EXPECT_TRUE(deps.insert({left, d.jobb}).second) << "repeated";
      }
      const std::string json = ellenorzes_json(m, nev).dump() + "\n";
      EXPECT_EQ(fajl_szovege((dir / (sorszam(i, r.darab) + ".json")).string()), json);
      modell judged;
      // The file is read anew so that the judgement starts from a model not already handed to
      // ellenorzes_json.
      ASSERT_EQ(beolvas(judged, (dir / nev).string(), hiba), 0);
      vizsgalat v = vizsgalat_kezd(judged);
      ASSERT_EQ(vizsgal(v), 0) << v.hiba;
      // The minimum starts at 4, so forms of 3, 1 and 4 give 1, and an empty formak would leave 4.
      int lowest = 4;
      for (const normalforma& f : v.formak) lowest = std::min(lowest, f.forma);
      if (c.vesztesegmentes >= 0) {
        EXPECT_EQ(int(v.vesztesegmentes), c.vesztesegmentes);
      }
      if (c.menetek >= 0) {
        EXPECT_EQ(v.menetek, c.menetek);
      }
      if (c.forma > 0) {
        EXPECT_EQ(lowest, c.forma);
      }
      std::getline(index, line);
      // Built from the judged values, not the ordered ones, so a property the order left open is
      // still checked in the index. Rows are read in step with the files, which fixes their order.
      EXPECT_EQ(line, nev + "," + std::to_string(c.attributumok) + "," +
                          std::to_string(c.semak) + "," + std::to_string(c.fuggosegek) +
                          (v.vesztesegmentes ? ",true," : ",false,") +
                          std::to_string(v.menetek) + "," + forma_neve(lowest) + "\r");
    }
    // A further row would mean the index lists more files than darab.
    EXPECT_FALSE(std::getline(index, line));
    fs::remove_all(dir);
  }
}

TEST(Gen, TheSeedAloneDecidesTheBytes) {
  rendeles r;
  r.darab = 5;
  r.menetek = 2;
  std::vector<std::vector<std::pair<std::string, std::string>>> sets;
  // Seed 11 comes twice to compare equal runs, 12 once to differ. Each run uses the same directory
  // name, so its contents are collected before it is removed.
  for (uint64_t seed : {11u, 11u, 12u}) {
    r.mag = seed;
    const fs::path dir = uj_konyvtar("seed");
    std::string hiba;
    ASSERT_EQ(keszit(r, dir, hiba), 0) << hiba;
    sets.push_back(tartalma(dir));
    fs::remove_all(dir);
  }
  // Five texts, five answers and the index: 2 * 5 + 1 = 11.
  EXPECT_EQ(sets[0].size(), 11u);
  EXPECT_EQ(sets[0], sets[1]);
  EXPECT_NE(sets[0], sets[2]);
}

}  // namespace
