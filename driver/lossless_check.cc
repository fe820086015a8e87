// lossless-check [--json] INPUT...: the whole judgement of each decomposition:
// the verdict, a counterexample, dependency preservation, the keys, a
// minimal cover, the normal forms and a repair.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "check/analysis.h"
#include "driver/check_json.h"
#include "driver/check_text.h"
#include "driver/encoding.h"
#include "driver/json_output.h"
#include "driver/progress.h"
#include "driver/usage.h"
#include "input/reader.h"

static const char usage[] =
    "Hasznalat: lossless-check [--json] BEMENET...\n"
    "\n"
    "Minden BEMENET fajlban megadott felbontasrol megmondja: vesztesegmentes-e az\n"
    "illesztes (tabla-modszerrel), es ha nem, mi az ellenpelda; megorzi-e a\n"
    "fuggosegeket; mik a kulcsok es egy minimalis fedes; milyen normalformaban van\n"
    "az egyes relaciosemak; es mit kell hozzaadni, hogy vesztesegmentes legyen.\n"
    "Ami a munkakorlaton belul nem dol el, azt kiirja, nem talalgat.\n"
    "\n"
    "  --json       egy JSON tomb, bemenetenkent egy objektum\n"
    "  -h, --help   ez a sugo\n"
    "  --version    a program verzioja\n";

namespace {

// Runs the steps of the judgement, showing progress. Returns 0, or 1 with
// hiba set when the chase cannot be allocated.
int vegigvisz(vizsgalat& v, haladas& h, const std::string& file) {
  v = vizsgalat_kezd();
  while (v.kovetkezo != lepes::kesz) {
    mutat(h, file, lepes_neve(v.kovetkezo));
    if (lep(v) != 0) return 1;
  }
  return 0;
}

// Reads and judges one input and writes its part of the output. Returns
// whether the input was read.
bool egyet(const std::string& file, bool json, bool first, haladas& h) {
  urit();
  std::string reason;
  vizsgalat v;
  if (beolvas(file) != 0) {
    reason = hiba;
  } else if (vegigvisz(v, h, file) != 0) {
    reason = file + ": " + hiba;
  }
  torol(h);
  if (!reason.empty()) std::fprintf(stderr, "%s\n", reason.c_str());
  if (json) {
    std::cout << (first ? "" : ",\n");
    if (reason.empty()) {
      json_ir(std::cout, file, v);
    } else {
      std::cout << hibas_json(file, reason).dump();
    }
  } else {
    std::cout << (first ? "" : "\n");
    if (reason.empty()) {
      vizsgalat_szoveg(std::cout, file, v, helyi_utf8());
    } else {
      hibas_szoveg(std::cout, file, reason);
    }
  }
  return reason.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (sugo(argc, argv, "lossless-check", usage)) return 0;
  const bool json = argc > 1 && std::strcmp(argv[1], "--json") == 0;
  const int first = json ? 2 : 1;
  if (argc <= first) {
    std::puts("File-megnyitasi hiba!");
    std::fputs("lossless-check: hianyzik a bemeneti fajl neve\n", stderr);
    return 1;
  }
  haladas h;
  haladas_indit(h);
  int status = 0;
  if (json) std::cout << "[\n";
  for (int i = first; i < argc; ++i) {
    if (!egyet(argv[i], json, i == first, h)) status = 1;
  }
  haladas_vege(h);
  if (json) std::cout << "\n]\n";
  if (std::cout.flush()) return status;
  std::fputs("lossless-check: irasi hiba a szabvanyos kimeneten\n", stderr);
  return 1;
}
