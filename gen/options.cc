/*
 * Turns the command line into a rendeles in one pass from left to right. The two verdict switches
 * stand alone, --out and --form take text, and any other name is looked up in a table that gives
 * its bounds and, by its row, the field it sets. An option given again replaces its earlier value,
 * save that the two verdicts exclude each other. Whether the values fit together is not asked
 * here.
 */
#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "driver/messages.h"
#include "gen/exercise.h"
#include "gen/order.h"
#include "input/text.h"

namespace {

// The unsigned number in text, whole and within felso. Returns 0, or 1.
int szam(const char* text, uint64_t felso, uint64_t& ertek) {
  // strtoull by itself skips leading blanks and takes a sign, turning -1 into the largest value,
  // so the first character has to be a digit.
  if (text == nullptr || *text < '0' || *text > '9') return 1;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success.
  errno = 0;
  const unsigned long long x = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0' || x > felso) return 1;
  ertek = x;
  return 0;
}

struct szamos {
  const char* nev;
  uint64_t also, felso;
};

// The options with a number, their bounds; the seed takes any 64-bit value.
const szamos szamosak[] = {{"--count", 1, 100000},
                           {"--seed", 0, UINT64_MAX},
                           {"--attributes", 1, legtobb_attributum},
                           {"--schemas", 1, 10000},
                           {"--dependencies", 0, 100000},
                           {"--passes", 0, 1000}};

// k is the row in szamosak, so the cases and the rows must stay in the same order; a new row
// without a case would fall to default and set menetek.
void beallit(rendeles& r, int k, uint64_t x) {
  switch (k) {
    case 0:
      r.darab = int(x);
      break;
    case 1:
      r.van_mag = true, r.mag = x;
      break;
    case 2:
      r.attributumok = int(x);
      break;
    case 3:
      r.semak = int(x);
      break;
    case 4:
      r.fuggosegek = int(x);
      break;
    default:
      r.menetek = int(x);
      break;
  }
}

}  // namespace

const char* forma_neve(int forma) {
  static const char* const nevek[] = {"?", "1NF", "2NF", "3NF", "BCNF"};
  return nevek[forma >= 1 && forma <= 4 ? forma : 0];
}

int kapcsolok(int argc, char** argv, rendeles& r, std::string& hiba) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--lossless" || arg == "--lossy") {
      const int want = arg == "--lossless" ? 1 : 0;
      // The field starts at -1, so it equals 1 - want only after the opposite switch; the same
      // switch twice passes.
      if (r.vesztesegmentes == 1 - want) {
        hiba = _("a --lossless es a --lossy kizarja egymast");
        return 1;
      }
      r.vesztesegmentes = want;
      continue;
    }
    if (arg == "--out" || arg == "--form") {
      if (value == nullptr || *value == '\0') {
        hiba = formaz(_("hianyzik a(z) %s erteke"), arg.c_str());
        return 1;
      }
      ++i;
      if (arg == "--out") {
        r.kimenet = value;
        continue;
      }
      // Cleared first, so that a wrong name after a valid --form is still refused.
      r.forma = 0;
      for (int f = 1; f <= 4; ++f) {
        if (strcasecmp(value, forma_neve(f)) == 0) r.forma = f;  // 3nf as 3NF
      }
      if (r.forma == 0) {
        hiba = formaz(_("a --form erteke 1NF, 2NF, 3NF vagy BCNF, nem %s"), value);
        return 1;
      }
      continue;
    }
    int k = 0;
    const int n = int(sizeof szamosak / sizeof szamosak[0]);
    while (k < n && arg != szamosak[k].nev) ++k;
    if (k == n) {
      hiba = formaz(_("ismeretlen kapcsolo: %s"), arg.c_str());
      return 1;
    }
    uint64_t x = 0;
    if (value == nullptr) {
      hiba = formaz(_("hianyzik a(z) %s erteke"), arg.c_str());
      return 1;
    }
    if (szam(value, szamosak[k].felso, x) != 0 || x < szamosak[k].also) {
      hiba = formaz(_("a(z) %s erteke %llu es %llu kozotti egesz szam, nem %s"),
                    arg.c_str(), static_cast<unsigned long long>(szamosak[k].also),
                    static_cast<unsigned long long>(szamosak[k].felso), value);
      return 1;
    }
    ++i;
    beallit(r, k, x);
  }
  if (r.kimenet.empty()) {
    hiba = _("hianyzik a --out KONYVTAR");
    return 1;
  }
  return 0;
}
