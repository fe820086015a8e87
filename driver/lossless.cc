// lossless INPUT REPORT: decides whether the decomposition in INPUT has the
// lossless-join property and writes REPORT, a copy of INPUT followed by an
// empty line and the verdict.
#include <cstdio>
#include <new>
#include <string>

#include "chase/chase.h"
#include "chase/verdict.h"
#include "driver/report.h"
#include "driver/reserve.h"
#include "driver/usage.h"
#include "input/model.h"

static const char usage[] =
    "Hasznalat: lossless BEMENET JELENTES\n"
    "\n"
    "Eldonti a tabla-modszerrel (chase), hogy a BEMENET fajlban megadott\n"
    "felbontas vesztesegmentes-e a megadott funkcionalis fuggosegek mellett, es\n"
    "megirja a JELENTES fajlt: a bemenet masolatat, egy ures sort es az iteletet.\n"
    "\n"
    "A bemenet: soronkent egy relacioseme vesszovel elvalasztott attributumokkal,\n"
    "egy ures sor, majd soronkent egy fuggoseg, peldaul A,B->C.\n"
    "\n"
    "  -h, --help   ez a sugo\n"
    "  --version    a program verzioja\n";

namespace {

int futtat(int argc, char** argv) {
  int status;
  modell m;
  hajsza s;
  puffer input;  // the input's bytes, read once, for the report's copy
  olvasasmod mod;
  mod.tartalom = &input;
  mod.csak_itelet = true;
  if (!kezdes(argc, argv, "lossless", usage, m, s, status, mod)) return status;
  // The verdict alone: by the route without passes when the tableau is
  // large beside the input, else by the passes on the tableau built now.
  // Either's memory is given back before the report is written.
  bool lossless = false;
  std::string hiba;
  if (eldontheto(m)) {
    if (eldont(m, lossless, hiba) != 0) {
      std::fprintf(stderr, "%s: %s\n", argv[1], hiba.c_str());
      return 1;
    }
  } else {
    if (tablat_epit(m, hiba) != 0 || elokeszit(s, m, hiba) != 0) {
      std::fprintf(stderr, "%s: %s\n", argv[1], hiba.c_str());
      return 1;
    }
    lossless = feldolgoz(*s);
    s.reset();
  }
  std::string reason = "lossless: hianyzik a jelentes fajl neve";
  if (argc < 3 || jelentes(argv[1], szovege(input), argv[2], lossless, reason) != 0) {
    std::puts("File-megnyitasi vagy letrehozasi hiba!");
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// An allocation that fails ends the run as a rejected input does: nothing
// on standard output and no report, as jelentes allocates nothing once it has
// created the report.
int main(int argc, char** argv) {
  tartalekot_tart(argc > 1 ? argv[1] : "lossless");
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    return nem_fert_el(argc, argv, "lossless");
  }
}
