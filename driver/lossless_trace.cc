// lossless-trace INPUT: shows the chase on the decomposition in INPUT, pass
// by pass, on standard output.
#include <cstdio>
#include <iostream>
#include <new>

#include "driver/encoding.h"
#include "driver/messages.h"
#include "driver/reserve.h"
#include "driver/trace.h"
#include "driver/usage.h"

static const char usage[] =
    N_("Hasznalat: lossless-trace BEMENET\n"
       "\n"
       "Lepesrol lepesre megmutatja a tabla-modszert (chase) a BEMENET fajlban\n"
       "megadott felbontason: a fuggosegeket es a kezdo tablat, menetenkent az\n"
       "osszevonasokat es a tablat, vegul az eredmeny magyarazatat es az iteletet.\n"
       "A fuggosegek X->Y alakuak; a tobbertekuek (X->>Y) menetenkent uj sorokat\n"
       "adnak a tablahoz (+ jelu sorok). A normalformakat (3NF, BCNF, 4NF) es a\n"
       "terveket a lossless-check irja ki.\n"
       "\n"
       "  -h, --help   ez a sugo\n"
       "  --version    a program verzioja\n");

namespace {

int futtat(int argc, char** argv) {
  int status;
  modell m;
  hajsza s;
  olvasasmod mod;
  mod.tobbertekuek = true;
  mod.figyelmeztet = true;
  if (!kezdes(argc, argv, "lossless-trace", usage, m, s, status, mod)) return status;
  lathato_nevek(m);  // nothing looks a name up from here: they are only shown
  if (m.tobbek.empty()) {
    nyomkovet(std::cout, m, *s, helyi_utf8());
  } else {
    tobbel_nyomkovet(std::cout, m, helyi_utf8());
  }
  if (std::cout.flush()) return 0;
  std::fprintf(stderr, _("%s: irasi hiba a szabvanyos kimeneten\n"), "lossless-trace");
  return 1;
}

}  // namespace

// An allocation that fails ends the trace where it is, with the reason on
// standard error.
int main(int argc, char** argv) {
  uzenetek_indit(argc > 0 ? argv[0] : nullptr);

  tartalekot_tart(argc > 1 ? argv[1] : "lossless-trace");
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    return nem_fert_el(argc, argv, "lossless-trace");
  }
}
