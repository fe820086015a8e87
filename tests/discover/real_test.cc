// Real tables from the npm package vega-datasets 3.2.1 (fetched into a cache
// by tests/discover/vega-datasets; the tests are skipped, saying why, when
// the registry cannot be reached): airports and cars against the
// definitions, movies (16 columns, about a thousand dependencies) checked
// dependency by dependency, the same without sampling, and judged by
// lossless-check within its limits.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "brute.h"
#include "discover/csv.h"
#include "discover/output.h"
#include "discover/search.h"
#include "input/file.h"
#include "support/run.h"

namespace {

// Under the sanitizers, which run some twenty times slower, movies' checks
// take every eighth dependency and leave the run without sampling out, so
// that the test ends within its time.
#ifdef __SANITIZE_ADDRESS__
const size_t lepeskoz = 8;
#else
const size_t lepeskoz = 1;
#endif

// The data folder, or the reason it is not there.
bool adatok(std::string& mappa, std::string& ok) {
  std::string out;
  const bool van = parancs_kimenete(std::string(VEGA_SCRIPT) + " 2>&1", out);
  (van ? mappa : ok) = out;
  return van;
}

std::string csv_ut(const std::string& mappa, const std::string& nev) {
  if (nev.size() > 5 && nev.substr(nev.size() - 5) == ".json") {
    char dir[] = "/tmp/lossless-real-XXXXXX";
    const std::string out = std::string(mkdtemp(dir)) + "/" + nev + ".csv";
    const std::string cmd =
        std::string(JSON_CSV_BIN) + " " + mappa + "/" + nev + " " + out;
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return out;
  }
  return mappa + "/" + nev;
}

adattabla beolvasott(const std::string& path) {
  puffer p;
  std::string hiba;
  adattabla t;
  std::vector<std::string> atnevezesek;
  EXPECT_EQ(olvas(path, p, hiba), 0) << hiba;
  EXPECT_EQ(csv_beolvas(szovege(p), path, olvasas{}, t, atnevezesek, hiba), 0) << hiba;
  return t;
}

feltaras keres(const adattabla& t, const feltarasi_beallitas& b) {
  feltaras f;
  feltaras_kerdes k;
  k.beallitas = b;
  std::vector<int32_t> kodok = t.kodok;
  feltaras_kezd(f, std::move(kodok), t.sorok, t.ertekszam, k);
  feltar(f);
  return f;
}

std::string szoveg(const std::vector<std::string>& oszlopok, const feltaras& f) {
  std::string out = bemenet_szoveg(oszlopok, f.leletek);
  for (const oszlopkeszlet& k : f.kulcsok)
    out += "key " + std::to_string(szamossag(k)) + "\n";
  return out;
}

#define ADATOK(mappa)     \
  std::string mappa, ok_; \
  if (!adatok(mappa, ok_)) GTEST_SKIP() << "no vega-datasets: " << ok_

TEST(RealTables, AirportsAndCarsAgainstTheDefinition) {
  ADATOK(mappa);
  for (const std::string nev : {"airports.csv", "cars.json"}) {
    SCOPED_TRACE(nev);
    const adattabla t = beolvasott(csv_ut(mappa, nev));
    const definicio_szerint elvart =
        definicio(kodtabla(t.kodok, t.sorok, t.oszlopok.size()), int(t.oszlopok.size()),
                  tures{}, false, -1);
    const feltaras f = keres(t, feltarasi_beallitas{});
    EXPECT_TRUE(f.teljes);
    EXPECT_GT(f.leletek.size(), 10u);
    EXPECT_EQ(bemenet_szoveg(t.oszlopok, f.leletek),
              bemenet_szoveg(t.oszlopok, elvart.leletek));
    EXPECT_EQ(f.kulcsok.size(), elvart.kulcsok.size());
    for (size_t i = 0; i < f.kulcsok.size() && i < elvart.kulcsok.size(); ++i)
      EXPECT_EQ(f.kulcsok[i], elvart.kulcsok[i]);
  }
}

// Each dependency holds and each of its left side's columns is needed; and
// the search without its sample finds the same.
TEST(RealTables, MoviesDependencyByDependency) {
  ADATOK(mappa);
  const adattabla t = beolvasott(csv_ut(mappa, "movies.json"));
  ASSERT_EQ(t.oszlopok.size(), 16u);
  ASSERT_EQ(t.sorok, 3201u);
  const ertektabla ertekek = kodtabla(t.kodok, t.sorok, t.oszlopok.size());
  const feltaras f = keres(t, feltarasi_beallitas{});
  EXPECT_TRUE(f.teljes);
  EXPECT_GT(f.leletek.size(), 900u);
  // Each left side grouped once, for every right side.
  std::map<std::vector<int>, std::vector<uint64_t>> torolni;
  const auto torlendo_ide = [&](const oszlopkeszlet& x, int a) {
    auto it = torolni.find(oszlopai(x));
    if (it == torolni.end())
      it = torolni.emplace(oszlopai(x), torlendok(ertekek, x)).first;
    return it->second[size_t(a)];
  };
  for (size_t i = 0; i < f.leletek.size(); i += lepeskoz) {
    const lelet& l = f.leletek[i];
    ASSERT_EQ(torlendo_ide(l.bal, l.jobb), 0u);
    for (int b : oszlopai(l.bal)) {
      oszlopkeszlet kisebb = l.bal;
      kivesz(kisebb, b);
      ASSERT_GT(torlendo_ide(kisebb, l.jobb), 0u);
    }
  }
  // Without the sample: the same (the property tests cut the hashes).
  if (lepeskoz == 1) {
    EXPECT_EQ(szoveg(t.oszlopok, keres(t, feltarasi_beallitas{64, false})),
              szoveg(t.oszlopok, f));
  }
}

// lossless-check decides the cover, the keys and both designs of movies'
// dependencies, and its keys are the table's.
TEST(RealTables, CheckJudgesMovies) {
  ADATOK(mappa);
  const std::string csv = csv_ut(mappa, "movies.json");
  const std::string txt = csv + ".txt", json = csv + ".check.json";
  ASSERT_EQ(
      std::system((std::string(DISCOVER_BIN) + " --out " + txt + " " + csv).c_str()), 0);
  ASSERT_EQ(
      std::system((std::string(CHECK_BIN) + " --json " + txt + " > " + json).c_str()), 0);
  std::ifstream in(json);
  const nlohmann::json c = nlohmann::json::parse(in)[0];
  for (const char* key : {"cover", "synthesis", "bcnf"}) {
    ASSERT_TRUE(c.contains(key)) << key;
    ASSERT_FALSE(c[key].is_null()) << key;
  }
  EXPECT_TRUE(c["keys_complete"].get<bool>());
  EXPECT_TRUE(c["synthesis"]["lossless"].get<bool>());
  EXPECT_TRUE(c["bcnf"]["lossless"].get<bool>());
  const adattabla t = beolvasott(csv);
  const feltaras f = keres(t, feltarasi_beallitas{});
  ASSERT_EQ(f.d.kulonbozo_sorok, t.sorok);
  nlohmann::json kulcsok = nlohmann::json::array();
  for (const oszlopkeszlet& k : f.kulcsok) {
    std::vector<std::string> nevek;
    for (int col : oszlopai(k)) nevek.push_back(t.oszlopok[size_t(col)]);
    std::sort(nevek.begin(), nevek.end());
    kulcsok.push_back(nevek);
  }
  std::vector<std::vector<std::string>> a = kulcsok, b = c["keys"];
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
}

}  // namespace
