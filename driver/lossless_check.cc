// lossless-check [--json] INPUT...: the whole judgement of each decomposition:
// the verdict, a counterexample, dependency preservation, the keys, a
// minimal cover, the normal forms and a repair.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <utility>

#include "design/analysis.h"
#include "driver/check_json.h"
#include "driver/check_text.h"
#include "driver/encoding.h"
#include "driver/json_output.h"
#include "driver/messages.h"
#include "driver/reasons.h"
#include "driver/progress.h"
#include "driver/reserve.h"
#include "driver/usage.h"
#include "driver/warnings.h"
#include "input/reader.h"

static const char usage[] =
    N_("Hasznalat: lossless-check [--json] BEMENET...\n"
       "\n"
       "Minden BEMENET fajlban megadott felbontasrol megmondja: vesztesegmentes-e az\n"
       "illesztes (tabla-modszerrel), es ha nem, mi az ellenpelda; megorzi-e a\n"
       "fuggosegeket; mik a kulcsok es egy minimalis fedes; milyen normalformaban van\n"
       "az egyes relaciosemak (1NF, 2NF, 3NF, BCNF, 4NF); es mit kell hozzaadni, hogy\n"
       "vesztesegmentes legyen. Megtervezi az attributumok 3NF szintezeset es BCNF\n"
       "felbontasat, tobberteku fuggosegek mellett a 4NF felbontasat is, lepesenkent,\n"
       "bizonyitassal. A fuggosegek X->Y alakuak; a tobbertekuek X->>Y alakuak: ezeket\n"
       "a tabla-modszer uj sorokkal koveti, a megorzes nem vizsgalja oket.\n"
       "Ami a munkakorlaton belul nem dol el, azt kiirja, nem talalgat.\n"
       "\n"
       "  --json       egy JSON tomb, bemenetenkent egy objektum\n"
       "  -h, --help   ez a sugo\n"
       "  --version    a program verzioja\n");

namespace {

// The steps' names as lepes_neve gives them, here for the catalogs: the
// progress line shows each in the reader's language.
[[maybe_unused]] const char* const lepes_nevek[] = {
    N_("tabla-modszer"),   N_("ellenpelda"),
    N_("minimalis fedes"), N_("fuggosegek megorzese"),
    N_("kulcsok"),         N_("normalformak"),
    N_("javitas"),         N_("vetitett fuggosegek"),
    N_("3NF szintezis"),   N_("BCNF felbontas"),
    N_("4NF felbontas")};

// Runs the steps of the judgement, showing progress. Returns 0, or 1 with
// hiba set when the chase or a step cannot have the memory it needs.
int vegigvisz(modell& m, vizsgalat& v, haladas& h, const std::string& file,
              std::string& hiba) {
  try {
    v = vizsgalat_kezd(m);
    while (v.kovetkezo_lepes != lepes::kesz) {
      mutat(h, file, _(lepes_neve(v.kovetkezo_lepes)));
      if (lep(v) != 0) {
        hiba = v.hiba;
        return 1;
      }
    }
  } catch (const std::bad_alloc&) {
    vizsgalat none;  // gives back what the judgement had, for what follows
    std::swap(v, none);
    tartalekot_tart(file.c_str());
    hiba = _("a vizsgalat nem fer el a memoriaban");
    return 1;
  }
  return 0;
}

// Reads and judges one input. Returns 0, or 1 with reason set when it is
// rejected, for memory too: nothing of it is written yet, so the other
// inputs can still be judged.
int megitel(const std::string& file, modell& m, vizsgalat& v, haladas& h,
            std::string& reason) {
  std::string hiba;
  if (bemenet(m, file, hiba, true) != 0) {
    reason = hiba;
  } else if (vegigvisz(m, v, h, file, hiba) != 0) {
    reason = file + ": " + hiba;
  }
  torol(h);
  return reason.empty() ? 0 : 1;
}

// Writes the part of the output of one input, read into m, reason that of
// a rejected one.
void kiir(const std::string& file, modell& m, const vizsgalat& v,
          const std::string& reason, bool json, bool first) {
  if (json) {
    std::cout << (first ? "" : ",\n");
    if (reason.empty()) {
      json_ir(std::cout, file, v);
    } else {
      std::cout << hibas_json(file, reason, m).dump();
    }
  } else {
    std::cout << (first ? "" : "\n");
    if (reason.empty()) {
      lathato_nevek(m);  // the judgement is done: the names are only shown now
      vizsgalat_szoveg(std::cout, file, v, helyi_utf8());
    } else {
      hibas_szoveg(std::cout, file, reason);
    }
  }
}

// Reads, judges and writes each input in turn. Returns the exit status: 1
// when an input was rejected, or when an allocation failed while one was
// written; its part is cut short then, so the run stops there.
int bemenetenkent(int argc, char** argv, int first, bool json, haladas& h) {
  int status = 0;
  int i = first;
  try {
    if (json) std::cout << "[\n";
    for (; i < argc; ++i) {
      tartalekot_tart(argv[i]);
      const std::string file = argv[i];
      std::string reason;
      modell m;
      vizsgalat v;
      const int rejected = megitel(file, m, v, h, reason);
      figyelmeztetesek_ir(stderr, file, m);
      if (rejected != 0) {
        std::fprintf(stderr, "%s\n", ok_szovege(file, reason).c_str());
        status = 1;
      }
      kiir(file, m, v, reason, json, i == first);
    }
    if (json) std::cout << "\n]\n";
  } catch (const std::bad_alloc&) {
    torol(h);
    std::fprintf(stderr, _("%s: a kimenet nem fer el a memoriaban\n"),
                 i < argc ? argv[i] : "lossless-check");
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  uzenetek_indit(argc > 0 ? argv[0] : nullptr);
  if (sugo(argc, argv, "lossless-check", usage)) return 0;
  const bool json = argc > 1 && std::strcmp(argv[1], "--json") == 0;
  const int first = json ? 2 : 1;
  if (argc <= first) {
    std::puts(_("File-megnyitasi hiba!"));
    std::fprintf(stderr, _("%s: hianyzik a bemeneti fajl neve\n"), "lossless-check");
    return 1;
  }
  tartalekot_tart(argv[first]);
  haladas h;
  haladas_indit(h);
  const int status = bemenetenkent(argc, argv, first, json, h);
  haladas_vege(h);
  if (std::cout.flush()) return status;
  std::fprintf(stderr, _("%s: irasi hiba a szabvanyos kimeneten\n"), "lossless-check");

  return 1;
}
