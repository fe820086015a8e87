// lossless-gen [options] --out DIR: a set of exercises, each with the answer
// of lossless-check, made to order.
#include <cstdio>
#include <new>
#include <random>

#include "driver/messages.h"
#include "driver/reserve.h"
#include "driver/usage.h"
#include "gen/order.h"
#include "gen/output.h"
#include "gen/search.h"

// The defaults named here (1, 6, 3, 6) are the initial values of rendeles and the number bounds
// come from the table in gen/options.cc. Nothing ties this text to them, so a change there has to
// be made here as well.
static const char usage[] =
    N_("Hasznalat: lossless-gen [KAPCSOLOK] --out KONYVTAR\n"
       "\n"
       "Feladatokat keszit: felbontasokat a lossless bemeneti formajaban\n"
       "(KONYVTAR/001.txt, 002.txt, ...), mindegyik melle a valaszt, amit a\n"
       "lossless-check --json ad ra (001.json, ...), es egy osszesitest (index.csv).\n"
       "Minden feladatot a tabla-modszer es a normalforma-vizsgalat ellenoriz.\n"
       "\n"
       "  --count N          ennyi feladat (alapertek 1), mind kulonbozo\n"
       "  --seed S           ugyanaz a mag ugyanazokat a feladatokat adja; nelkule\n"
       "                     veletlen mag, amit a szabvanyos hibakimenetre ir\n"
       "  --attributes N     pontosan ennyi attributum: A, B, ..., Z, A1, ... (1-64,\n"
       "                     alapertek 6)\n"
       "  --schemas N        pontosan ennyi relaciosema (alapertek 3)\n"
       "  --dependencies N   pontosan ennyi fuggoseg, jobb oldalukon egy nev\n"
       "                     (alapertek 6)\n"
       "  --lossless         vesztesegmentes illesztes\n"
       "  --lossy            nem vesztesegmentes illesztes\n"
       "  --passes N         a tabla-modszer pontosan N menet utan all meg\n"
       "  --form F           a relaciosemak legalacsonyabb normalformaja F:\n"
       "                     1NF, 2NF, 3NF vagy BCNF\n"
       "  --out KONYVTAR     ide ir; nem letezhet, vagy ures\n"
       "  -h, --help         ez a sugo\n"
       "  --version          a program verzioja\n"
       "\n"
       "Ha a kert feladat nem allithato elo, semmit sem ir, es 1-gyel ter vissza.\n");

namespace {

// Reads the options, settles the seed, searches, renders the files and writes them, stopping with
// 1 at the first stage that fails. The search and the rendering work in memory and only kiir
// touches the output directory, which is why it comes last.
int futtat(int argc, char** argv) {
  rendeles r;
  std::string hiba;
  if (kapcsolok(argc, argv, r, hiba) != 0) {
    std::fprintf(stderr,
                 _("lossless-gen: %s\nlossless-gen: a hasznalat: lossless-gen --help\n"),
                 hiba.c_str());
    return 1;
  }
  if (!r.van_mag) {
    std::random_device device;
    // Each draw gives 32 bits, so two fill the seed. The first is widened before the shift, as
    // shifting a 32-bit value by 32 is undefined.
    r.mag = uint64_t(device()) << 32 | device();
    // Printed so that the run can be repeated with --seed: the search draws from this number
    // alone.
    std::fprintf(stderr, "lossless-gen: --seed %llu\n", (unsigned long long)r.mag);
  }
  std::vector<talalat> t;
  if (general(r, t, hiba) != 0) {
    std::fprintf(stderr, _("lossless-gen: a kert feladat nem allithato elo: %s\n"),
                 hiba.c_str());
    return 1;
  }
  std::vector<kimeneti_fajl> f;
  // The || keeps kiir from running on an incomplete list when fajlok has failed; either one leaves
  // its reason in hiba.
  if (fajlok(t, f, hiba) != 0 || kiir(r.kimenet, f, hiba) != 0) {
    std::fprintf(stderr, "lossless-gen: %s\n", hiba.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// An allocation that fails ends the run with the reason and nothing
// written: the reserve lets the exception, and the destructors it runs
// (the JSON library's ask for memory too), have what they need.
int main(int argc, char** argv) {
  uzenetek_indit(argc > 0 ? argv[0] : nullptr);
  // Comes before the options are read, since kapcsolok knows neither --help nor --version and
  // would refuse them as unknown.
  if (sugo(argc, argv, "lossless-gen", usage)) return 0;
  tartalekot_tart("lossless-gen");
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs(_("lossless-gen: a feladatok nem fernek el a memoriaban\n"), stderr);
    return 1;
  }
}
