/*
 * Takes a command from its arguments to a model ready for the chase. kezdes lets sugo answer
 * first, then has bemenet read the input, writes the warnings and calls elokeszit; the first
 * failure ends the sequence. Running out of memory while reading comes back from bemenet as an
 * ordinary rejection.
 */
#include "driver/usage.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "driver/messages.h"
#include "driver/reasons.h"
#include "driver/reserve.h"
#include "driver/warnings.h"
#include "input/model.h"
#include "input/reader.h"

bool sugo(int argc, char** argv, const char* name, const char* usage) {
  if (argc < 2) return false;
  const char* arg = argv[1];
  if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
    std::fputs(_(usage), stdout);
    return true;
  }
  if (std::strcmp(arg, "--version") == 0) {
    std::printf("%s %s\n", name, LOSSLESS_VERSION);
    return true;
  }
  return false;
}

int bemenet(modell& m, const std::string& path, std::string& hiba, bool tobbertekuek,
            puffer* tartalom, bool tablaval) {
  try {
    return beolvas(m, path, hiba, tobbertekuek, tartalom, tablaval);
  } catch (const std::bad_alloc&) {
    m = modell{};  // gives back what was read, for the reason and what follows
    if (tartalom) *tartalom = puffer{};
    // The reserve may have been spent on this exception, so it is taken again once the model's
    // memory is back and before the message below allocates.
    tartalekot_tart(path.c_str());
    hiba = path + _(": a bemenet nem fer el a memoriaban");
    return 1;
  }
}

bool kezdes(int argc, char** argv, const char* name, const char* usage, modell& m,
            hajsza& s, int& status, const olvasasmod& mod) {
  status = 0;
  if (sugo(argc, argv, name, usage)) return false;
  // Set early so that each failing return below already carries it; only the end of the function
  // puts back 0.
  status = 1;
  if (argc <= 1) {
    std::puts(_("File-megnyitasi hiba!"));
    std::fprintf(stderr, _("%s: hianyzik a bemeneti fajl neve\n"), name);
    return false;
  }
  std::string hiba;
  const int read =
      bemenet(m, argv[1], hiba, mod.tobbertekuek, mod.tartalom, !mod.csak_itelet);
  if (mod.figyelmeztet) figyelmeztetesek_ir(stderr, argv[1], m);
  if (read != 0) {
    std::fprintf(stderr, "%s\n", ok_szovege(argv[1], hiba).c_str());
    return false;
  }
  // With csak_itelet the left side is false and elokeszit is not called, which leaves s untouched.
  if (!mod.csak_itelet && elokeszit(s, m, hiba) != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[1], hiba.c_str());
    return false;
  }
  status = 0;
  return true;
}

int nem_fert_el(int argc, char** argv, const char* name) {
  std::fprintf(stderr, _("%s: a tabla-modszer nem fer el a memoriaban\n"),

               argc > 1 ? argv[1] : name);
  return 1;
}
