// lossless-grade --goal 3nf|bcnf [--json] TASK SUBMISSION...: grades each
// submitted decomposition against the task, one CSV line (or JSON object)
// per submission.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "driver/messages.h"
#include "driver/reasons.h"
#include "driver/usage.h"
#include "driver/warnings.h"
#include "grade/csv.h"
#include "grade/grade.h"
#include "grade/json.h"
#include "grade/judged.h"

static const char usage[] =
    N_("Hasznalat: lossless-grade --goal 3nf|bcnf [--json] FELADAT BEADAS...\n"
       "\n"
       "A FELADAT fajl relaciosemainak unioja az attributumhalmaz, fuggosegei a\n"
       "feladat fuggosegei. Minden BEADAS egy felbontas ugyanabban az alakban; ezt a\n"
       "feladat fuggosegei szerint iteli meg: lefedi-e pontosan a feladat\n"
       "attributumait, vesztesegmentes-e, megorzi-e a fuggosegeket, mi a\n"
       "legalacsonyabb normalformaja, es teljesiti-e a celt. Beadasonkent egy CSV\n"
       "sor a szabvanyos kimeneten (fejleccel): file,covers,lossless,preserving,\n"
       "lowest,meets,reason.\n"
       "\n"
       "  --goal 3nf   cel: vesztesegmentes, fuggosegorzo, minden sema legalabb 3NF\n"
       "  --goal bcnf  cel: vesztesegmentes, minden sema legalabb BCNF\n"
       "  --json       egy JSON tomb, beadasonkent egy objektum\n"
       "  -h, --help   ez a sugo\n"
       "  --version    a program verzioja\n");

namespace {

struct parancs {
  cel c = cel::harmadik;
  bool json = false;
  int elso = 0;  // the task's argument
};

// Reads the options before the files. Returns 0, or 1 with the reason on
// standard error.
int kapcsolok(int argc, char** argv, parancs& p) {
  bool goal = false;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    if (std::strcmp(argv[i], "--json") == 0) {
      p.json = true;
    } else if (std::strcmp(argv[i], "--goal") == 0 && i + 1 < argc) {
      const char* name = argv[++i];
      // In either case, as the forms are written in the rows (3NF, BCNF).
      if (strcasecmp(name, "3nf") != 0 && strcasecmp(name, "bcnf") != 0) {
        std::fprintf(stderr, _("lossless-grade: ismeretlen cel: %s (3nf vagy bcnf)\n"),
                     name);
        return 1;
      }
      p.c = strcasecmp(name, "3nf") == 0 ? cel::harmadik : cel::bcnf;
      goal = true;
    } else {
      std::fprintf(stderr, _("lossless-grade: ismeretlen kapcsolo: %s\n"), argv[i]);
      return 1;
    }
  }
  if (!goal) {
    std::fputs(_("lossless-grade: hianyzik a cel: --goal 3nf vagy --goal bcnf\n"),
               stderr);
    return 1;
  }
  if (argc - i < 2) {
    std::fputs(_("lossless-grade: hianyzik a feladat vagy a beadasok fajlneve\n"),
               stderr);
    return 1;
  }
  p.elso = i;
  return 0;
}

// Reads and grades one submission, its warnings on standard error; a
// submission that cannot be read is a failed row with the reader's reason.
// One whose dependencies name an attribute that its sub-schemas leave out
// (the task's dependencies written under a decomposition that drops one)
// does not cover the task: it is graded as one.
osztalyzat beadas(const modell& feladat, cel c, const std::string& file) {
  modell m;
  std::string hiba, indok;
  const int read = bemenet(m, file, hiba, true);
  figyelmeztetesek_ir(stderr, file, m);
  // Its columns and rows were read in full; osztalyoz looks at them first.
  const bool short_of_the_task = read == 2 && lefedes(feladat, m, indok) != 0;
  if (read != 0 && !short_of_the_task) return olvashatatlan(file, hiba);
  osztalyzat o;
  osztalyoz(feladat, m, c, file, o);
  return o;
}

int osztalyoz_mind(int argc, char** argv, const parancs& p) {
  modell feladat;
  std::string hiba;
  const char* const task = argv[p.elso];
  const int read = bemenet(feladat, task, hiba, true);
  if (read == 0 && feladat.relaciok.empty()) {
    std::fprintf(stderr, _("%s: a feladatnak nincs relaciosemaja, nincs mihez merni\n"),
                 task);
    return 1;
  }
  figyelmeztetesek_ir(stderr, task, feladat);
  if (read != 0) {
    std::fprintf(stderr, "%s\n", ok_szovege(task, hiba).c_str());
    return 1;
  }
  std::cout << (p.json ? "[\n" : csv_fejlec());
  for (int i = p.elso + 1; i < argc; ++i) {
    const osztalyzat o = beadas(feladat, p.c, argv[i]);
    if (p.json) {
      std::cout << (i == p.elso + 1 ? "" : ",\n") << osztalyzat_json(o).dump();
    } else {
      std::cout << csv_sor(o);
    }
  }
  if (p.json) std::cout << "\n]\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  uzenetek_indit(argc > 0 ? argv[0] : nullptr);
  if (sugo(argc, argv, "lossless-grade", usage)) return 0;
  parancs p;
  if (kapcsolok(argc, argv, p) != 0) return 1;
  int status = 1;
  try {
    status = osztalyoz_mind(argc, argv, p);
  } catch (const std::bad_alloc&) {
    std::fputs(_("lossless-grade: a kimenet nem fer el a memoriaban\n"), stderr);
    return 1;
  }
  if (std::cout.flush()) return status;
  std::fputs(_("lossless-grade: irasi hiba a szabvanyos kimeneten\n"), stderr);
  return 1;
}
