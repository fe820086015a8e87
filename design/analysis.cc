/*
 * Judges a decomposition in a fixed series of steps that share one vizsgalat record.
 * vizsgalat_kezd() fills it from the model, then lep() runs the step in kovetkezo_lepes and moves
 * on, and vizsgal() repeats that up to kesz. Later steps read what earlier ones left: the chase's
 * verdict and tableau, the cover, the closure engine motor and the keys. A search stopped by its
 * limit is recorded as undecided and the series goes on; a failure returns 1 with its text in
 * hiba.
 */
#include "design/analysis.h"

#include <algorithm>
#include <new>
#include <string>

#include "chase/chase.h"
#include "chase/mvd.h"
#include "check/counterexample.h"
#include "check/cover.h"
#include "check/keys.h"
#include "check/mvd.h"
#include "check/row_keys.h"
#include "design/bcnf.h"
#include "design/fourth.h"
#include "design/synthesis.h"

vizsgalat vizsgalat_kezd(modell& m, const korlatok& keret) {
  vizsgalat v;
  v.m = &m;
  v.keret = merethez(keret, m.oszlopok.size(), modell_merete(m));
  // Rows are copied, so sorting them leaves the model's own order as it was.
  for (std::vector<int32_t> row : m.relaciok) {
    std::sort(row.begin(), row.end());
    row.erase(std::unique(row.begin(), row.end()), row.end());
    v.semak.push_back(std::move(row));
  }
  v.f = modell_szabalyai(m);
  v.tobbek = modell_tobbjei(m);
  return v;
}

const char* lepes_neve(lepes l) {
  switch (l) {
    case lepes::illesztes:
      return "tabla-modszer";
    case lepes::ellenpelda:
      return "ellenpelda";
    case lepes::fedes:
      return "minimalis fedes";
    case lepes::megorzes:
      return "fuggosegek megorzese";
    case lepes::kulcsok:
      return "kulcsok";
    case lepes::formak:
      return "normalformak";
    case lepes::javitas:
      return "javitas";
    case lepes::vetites:
      return "vetitett fuggosegek";
    case lepes::szintezis:
      return "3NF szintezis";
    case lepes::bcnf:
      return "BCNF felbontas";
    case lepes::negyedik:
      return "4NF felbontas";
    case lepes::kesz:
      break;
  }
  return "kesz";
}

namespace {

// The chase with multivalued dependencies; the model keeps its final
// tableau, added rows and all.
void tobbel_illeszt(vizsgalat& v) {
  tobb_korlat k;
  k.munka = v.keret.tobb;
  tobb_allapot t;
  tobb_kezd(t, *v.m, k);
  tobb_feldolgoz(t);
  v.teljes_sor = tobb_teljes_sor(t);
  v.vesztesegmentes = v.teljes_sor >= 0;
  // A complete row settles the matter even if a limit was passed; without one, the chase must have
  // ended within its limits to prove loss.
  v.illesztes_kesz = v.vesztesegmentes || !t.tullepte;
  v.menetek = t.menetek;
  tobb_tabla(t, v.vegso);
  v.m->tabla = v.vegso;
}

int illeszt(vizsgalat& v) {
  v.adott_sorok = int32_t(v.m->relaciok.size());
  if (!v.m->tobbek.empty()) {
    tobbel_illeszt(v);
    return 0;
  }
  hajsza s;
  if (elokeszit(s, *v.m, v.hiba) != 0) return 1;
  v.vesztesegmentes = feldolgoz(*s);
  v.menetek = menetek(*s);
  v.teljes_sor = teljes_sor(v.m->tabla);
  v.vegso = v.m->tabla;
  return 0;
}

// Leaves ellenpelda at nyitott when the chase was not decided or vetuletek() returned nonzero.
void ellenpeldat_keres(vizsgalat& v) {
  if (v.vesztesegmentes) {
    v.ellenpelda = dontes::nem;
  } else if (v.illesztes_kesz &&
             vetuletek(v.vegso, v.semak, v.keret.ellenpelda, v.vetuletek) == 0) {
    v.ellenpelda = dontes::igen;
  }
}

void fedest_keres(vizsgalat& v) {
  const size_t n = v.m->oszlopok.size();
  v.alap = lenyeg(v.f);
  v.motor = lezarot_epit(v.alap, n);
  egyes_lezartak(v.motor, v.keret.egyes);
  v.fedes_kesz = minimalis_fedes(v.alap, v.motor, v.keret.fedes, v.fedes) == 0;
  // Closures under the cover are those under F, and cheaper.
  if (v.fedes_kesz) {
    lezaro cover = lezarot_epit(v.fedes, n);
    // The cover implies the same dependencies, so egyes stays valid; it has to be taken before the
    // old engine is overwritten.
    cover.egyes = std::move(v.motor.egyes);
    v.motor = std::move(cover);
  }
  v.sorok = sorkeszlet_epit(v.m->relaciok, n);
}

void megorzest_keres(vizsgalat& v) {
  megorzes(v.sorok, v.motor, v.f, v.keret.megorzes, v.megorzott);
  v.megorzo = mind(v.megorzott);
}

void javitast_keres(vizsgalat& v) {
  if (v.vesztesegmentes || !v.illesztes_kesz) return;
  // The answers below are per member of tagok, so they cannot be taken from v.megorzott, which
  // follows v.f.
  const szabalyok& tagok = v.fedes_kesz ? v.fedes : v.alap;
  std::vector<dontes> megorzott;
  megorzes(v.sorok, v.motor, tagok, v.keret.megorzes, megorzott);
  v.javitani_kell = true;
  v.javitas = javit(*v.m, v.kulcsok, tagok, megorzott, v.keret.javitas, v.javitas_semak,
                    v.javitas_hiba);
}

// From here on closures are under the multivalued dependencies too. The
// keys of U then by listing its subsets: Lucchesi and Osborn's method needs
// a list of functional dependencies for all that holds, which there is not.
void kulcsokat_keres(vizsgalat& v) {
  if (v.tobbek.bal.empty()) {
    v.kulcsok_kesz = kulcsok(v.motor, v.keret.kulcsok, v.kulcsok) == 0;
    return;
  }
  // Changes the engine for later steps too, so megorzest_keres(), which is about f alone, has to
  // run before it.
  tobbel_zar(v.motor, v.fedes_kesz ? v.fedes : v.alap, v.tobbek);
  const size_t n = v.m->oszlopok.size();
  halmaz all = ures_halmaz(n);
  for (size_t c = 0; c < n; ++c) betesz(all, int32_t(c));
  // The limit is compared with the engine's running total, so work already done is added: at 500
  // done and 1000 allowed, the search stops past 1500.
  v.kulcsok_kesz =
      sema_kulcsai(v.motor, all, jobb_oszlopok(v.motor), bal_oszlopok(v.motor),
                   v.motor.munka + v.keret.kulcsok, v.kulcsok) == 0;
  // An unfinished search leaves no keys, so a partial list cannot pass for the full one.
  if (!v.kulcsok_kesz) v.kulcsok.clear();
}

// Without a cover the synthesis is left undecided with its reason, and 0 is returned as this is no
// failure; bcnf_bont() then sees kesz false and ends undecided as well.
int szintetizalas(vizsgalat& v) {
  if (!v.fedes_kesz) {
    v.szintezis = tervezet{};
    v.szintezis.miert = "a minimalis fedes nem dolt el";
    return 0;
  }
  return szintetizal(*v.m, v.motor, v.f, v.fedes, v.kulcsok, v.kulcsok_kesz, v.keret,
                     v.szintezis, v.hiba);
}

}  // namespace

namespace {

int lepes_futtat(vizsgalat& v) {
  switch (v.kovetkezo_lepes) {
    case lepes::illesztes:
      if (illeszt(v) != 0) return 1;
      break;
    case lepes::ellenpelda:
      ellenpeldat_keres(v);
      break;
    case lepes::fedes:
      fedest_keres(v);
      break;
    case lepes::megorzes:
      megorzest_keres(v);
      break;
    case lepes::kulcsok:
      kulcsokat_keres(v);
      break;
    case lepes::formak:
      normalformak(v.motor, v.m->relaciok, v.keret.sema, v.keret.formak, v.formak);
      if (!v.tobbek.bal.empty())
        negyedikkel(v.motor, v.m->relaciok, v.keret.sema, v.formak);
      break;
    case lepes::javitas:
      javitast_keres(v);
      break;
    case lepes::vetites:
      // From the cover alone, so that a projection decided is the same
      // whatever limits stopped which step.
      if (v.fedes_kesz) {
        vetitesek(v.motor, v.semak, v.keret.vetites, v.keret.vetitesek, v.vetitesek);
      } else {
        // One entry per row all the same, each giving the cover as the obstacle.
        v.vetitesek.assign(v.semak.size(), vetites{false, akadaly::fedes, {}});
      }
      break;
    case lepes::szintezis:
      if (szintetizalas(v) != 0) return 1;
      break;
    case lepes::bcnf:
      if (bcnf_bont(*v.m, v.motor, v.f, v.fedes, v.szintezis, v.keret, v.bcnf, v.hiba) !=
          0)
        return 1;
      break;
    case lepes::negyedik:
      // Without multivalued dependencies the step does nothing and negyedik_nf keeps its initial
      // undecided state.
      if (!v.tobbek.bal.empty() && negyedik_bont(*v.m, v.tobbek, v.motor.fd, v.f, v.keret,
                                                 v.negyedik_nf, v.hiba) != 0) {
        return 1;
      }
      break;
    case lepes::kesz:
      return 0;
  }
  // The run order is the order of the enumerators, so kesz must stay last. A step that fails or
  // throws does not get here, which lets lep() name the right step in its message.
  v.kovetkezo_lepes = lepes(int(v.kovetkezo_lepes) + 1);
  return 0;
}

}  // namespace

int lep(vizsgalat& v) {
  try {
    return lepes_futtat(v);
  } catch (const std::bad_alloc&) {
    // Sets of columns, tableau copies and the repair's chases can ask for a
    // lot; a step that cannot have it ends the judgement of this input.
    v.hiba = std::string("a vizsgalat nem fer el a memoriaban (") +
             lepes_neve(v.kovetkezo_lepes) + ")";
    return 1;
  }
}

int vizsgal(vizsgalat& v) {
  while (v.kovetkezo_lepes != lepes::kesz) {
    if (lep(v) != 0) return 1;
  }
  return 0;
}
