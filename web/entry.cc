// The page's entry into the WebAssembly build: one call per input.
#include <emscripten/emscripten.h>

#include <string>

#include "web/page.h"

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
