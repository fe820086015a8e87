// The whole judgement of the decomposition in the model: the chase's
// verdict, a counterexample, dependency preservation, the keys, a minimal
// cover, the normal forms and a repair, run a step at a time so that a
// caller can show progress. Steps past their work limits decide nothing
// and say so; none guesses.
#pragma once

#include <string>
#include <vector>

#include "check/closure.h"
#include "check/limits.h"
#include "check/normal_forms.h"
#include "check/preservation.h"
#include "check/repair.h"
#include "check/rules.h"
#include "check/tristate.h"
#include "design/design.h"
#include "design/projection.h"
#include "input/model.h"

enum class lepes : int8_t {
  illesztes,
  ellenpelda,
  fedes,
  megorzes,
  kulcsok,
  formak,
  javitas,
  vetites,
  szintezis,
  bcnf,
  negyedik,
  kesz
};

struct vizsgalat {
  modell* m = nullptr;  // the model judged; it outlives the judgement
  korlatok keret;
  lepes kovetkezo_lepes = lepes::illesztes;
  std::string hiba;  // why the judgement could not go on

  // Each row's columns in column order, each once.
  std::vector<std::vector<int32_t>> semak;
  // The model's dependencies as sets, one member per fuggosegek entry; its
  // multivalued ones, which keys and forms take into account from the keys
  // on (preservation and the cover are about f alone).
  szabalyok f;
  tobbsor tobbek;

  // The chase: verdict, passes, the first complete row (-1 none), the final
  // tableau. With multivalued dependencies its rows past adott_sorok were
  // added by them, and the chase may pass its limits undecided
  // (illesztes_kesz false, vesztesegmentes false).
  bool vesztesegmentes = false;
  bool illesztes_kesz = true;
  int menetek = 0;
  int teljes_sor = -1;
  int32_t adott_sorok = 0;
  tablazat vegso;

  // The counterexample, of a lossy decomposition: r is the final tableau;
  // its projections as vetuletek() gives them. nem when lossless.
  dontes ellenpelda = dontes::nyitott;
  std::vector<std::vector<int32_t>> vetuletek;

  // Whether each member of f is preserved, and all of them.
  std::vector<dontes> megorzott;
  dontes megorzo = dontes::nyitott;

  // The keys of U, by size then columns; the prime columns are their union
  // when all were found.
  std::vector<halmaz> kulcsok;
  bool kulcsok_kesz = false;

  bool fedes_kesz = false;
  szabalyok fedes;

  std::vector<normalforma> formak;  // one per row

  // The repair of a lossy decomposition: the sub-schemas to add, in column
  // order; its state, and hiba's text when a chase could not be run.
  bool javitani_kell = false;
  javitas_allapot javitas = javitas_allapot::korlat;
  std::vector<std::vector<int32_t>> javitas_semak;
  std::string javitas_hiba;

  // The projection of F on each row; the designs of U: a 3NF synthesis and
  // a BCNF decomposition.
  std::vector<vetites> vetitesek;
  tervezet szintezis;
  tervezet bcnf;
  tervezet negyedik_nf;  // the 4NF decomposition, with multivalued dependencies

  // Between steps: F without trivial and repeated members; the closure
  // engine (over the cover once it is known); the rows for the preservation
  // test.
  szabalyok alap;
  lezaro motor;
  sorkeszlet sorok;
};

// A judgement of m, under the limits given, ready for its first step. Its
// chase leaves the final tableau in m.
vizsgalat vizsgalat_kezd(modell& m, const korlatok& keret = {});
// The next step's name, for a progress line: "tabla-modszer", ...
const char* lepes_neve(lepes l);
// Runs the next step. Returns 0, or 1 with v.hiba set when the chase's state or
// the step's own data cannot be allocated; the judgement cannot go on then.
int lep(vizsgalat& v);
// Runs all the remaining steps.
int vizsgal(vizsgalat& v);
