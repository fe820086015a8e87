// The page's entry into the WebAssembly build: one call per input.
#include <emscripten/emscripten.h>

#include <string>

#include "web/page.h"
#include "web/table.h"

// Takes the input's n bytes and the name that error messages give it;
// returns the document of lap_szoveg without the checks, which stays valid
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lossless_lap(const char* bytes, size_t n,
                                                         const char* name) {
  static std::string document;
  document = lap_szoveg(std::string_view(bytes, n), name, {}, false);
  return document.c_str();
}

// The same for the checks of the input, lap_ellenorzes_szoveg.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lossless_check(const char* bytes, size_t n,
                                                           const char* name) {
  static std::string document;
  document = lap_ellenorzes_szoveg(std::string_view(bytes, n), name);
  return document.c_str();
}

// An exercise made to order, lap_feladat_szoveg: the seed as decimal digits,
// the sizes, and the verdict asked (1 lossless, 0 lossy, -1 either).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lossless_feladat(const char* seed,
                                                             int attributes, int schemas,
                                                             int dependencies,
                                                             int verdict) {
  static std::string document;
  document = lap_feladat_szoveg(seed, attributes, schemas, dependencies, verdict);
  return document.c_str();
}

// The largest CSV file the page reads, lap_csv_bajtok: the worker reads no
// larger one.
extern "C" EMSCRIPTEN_KEEPALIVE double lossless_csv_korlat() {
  return double(lap_csv_bajtok);
}

// The table being searched, from lossless_csv to its result.
static lap_csv table;

// Reads a CSV file of n bytes (bytes null when the worker did not read a
// file too large for lap_csv_bajtok) named name and starts its search, the
// delimiter a byte (0: found in the header), the bad names renamed when
// rename is 1: lap_csv_kezd's document.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lossless_csv(const char* bytes, double n,
                                                         const char* name, int delimiter,
                                                         int rename) {
  static std::string document;
  const nlohmann::json doc = bytes == nullptr
                                 ? lap_csv_tul_nagy(uint64_t(n))
                                 : lap_csv_kezd(table, std::string_view(bytes, size_t(n)),
                                                name, char(delimiter), rename == 1);
  document = lap_csv_szoveg(doc);
  return document.c_str();
}

// Searches for about ms milliseconds, or to the end: the progress of the
// last step, lap_csv_lep's.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lossless_csv_lep(double ms) {
  static std::string document;
  const double until = emscripten_get_now() + ms;
  nlohmann::json progress;
  do {
    progress = lap_csv_lep(table);
  } while (!table.f.kesz && emscripten_get_now() < until);
  document = lap_csv_szoveg(progress);
  return document.c_str();
}

// What the search found, lap_csv_eredmeny's document; the search is freed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lossless_csv_eredmeny() {
  static std::string document;
  document = lap_csv_szoveg(lap_csv_eredmeny(table));
  table = lap_csv{};
  return document.c_str();
}
