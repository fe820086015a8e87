/*
 * Drives a chase pass by pass and narrates it as it goes. nyomkovet advances a state that its
 * caller prepared, while tobbel_nyomkovet starts its own and has tobb_tabla fill m.tabla after
 * each pass. Both gather a pass's events in vectors first, because the heading with the pass
 * number is written before them. The two share the ending: magyarazat explains the outcome from
 * the final tableau, then itelet_szoveg names it.
 */
#include "driver/trace.h"

#include "chase/chase.h"
#include "chase/mvd.h"
#include "driver/listing.h"
#include "driver/messages.h"
#include "driver/report.h"
#include "input/text.h"

// utf8 matters only under C; with a catalog the same text is returned either way.
const char* itelet_szoveg(bool lossless, bool utf8) {
  if (!forditott()) return itelet(lossless, utf8);
  return lossless ? _("vesztesegmentes") : _("nem vesztesegmentes");
}

void osszevonast_ir(std::ostream& out, const modell& m, const osszevonas& o,
                    const std::vector<std::string>& names) {
  fkiirat(out, m, m.fuggosegek[size_t(o.fugg)], names);
  // The name is written apart from the format: a name may hold any byte, a
  // NUL too, which a format would cut short.
  const std::string line =
      formaz(_(": R%d es R%d, %s oszlop: "), o.sor1 + 1, o.sor2 + 1, "%s");
  // formaz received a literal "%s" as its argument, so the marker is still in the line; the 2
  // below skips its two characters.
  const size_t name_at = line.find("%s");
  out << line.substr(0, name_at) << names[size_t(o.oszlop)] << line.substr(name_at + 2);
  ekiirat(out, o.elotte1);
  out << _(" es ");
  ekiirat(out, o.elotte2);
  out << " => ";
  ekiirat(out, o.utana);
}

void magyarazat(std::ostream& out, const modell& m, bool lossless) {
  std::string text;
  if (lossless) {
    // teljes_sor counts rows from 0 and the text from 1, so index 2 is shown as R3.
    text = formaz(_("Az R%d sor minden cellaja a-jel, tehat az illesztes visszaadja az "
                    "eredeti relaciot.\n"),
                  teljes_sor(m.tabla) + 1);
  } else if (m.relaciok.empty()) {
    text = _("A tabla ures: nincs sor, amely csupa a-jelbol allna.\n");
  } else {
    text =
        _("Nincs csupa a-jelbol allo sor. A vegso tabla relacio-peldanykent "
          "kielegit minden fuggoseget, vetuleteinek illesztese megis tartalmazza "
          "a csupa a-jelbol allo sort, ami benne nincs: ez ellenpelda.\n");
  }
  // One line under C, as ever; a paragraph wrapped as the others in a
  // translation.
  out << (forditott() ? tordel(text) : text);
}

// m is const, yet its tableau moves on: menet changes it through s, so s must have been prepared
// from this same m.
bool nyomkovet(std::ostream& out, const modell& m, allapot& s, bool utf8) {
  kiirat(out, m);
  std::vector<osszevonas> merges;
  while (!vege(s)) {
    merges.clear();
    menet(s, &merges);
    out << '\n' << formaz(_("%d. menet\n"), int(menetek(s)));
    for (const osszevonas& o : merges) {
      osszevonast_ir(out, m, o, m.oszlopok);
      out << '\n';
    }
    tkiirat(out, m);
  }
  const bool lossless = ak(m.tabla);
  out << '\n';
  magyarazat(out, m, lossless);
  out << itelet_szoveg(lossless, utf8) << '\n';
  return lossless;
}

void potlast_ir(std::ostream& out, const modell& m, const sorpotlas& p,
                const std::vector<std::string>& names) {
  tobb_kiirat(out, m, m.tobbek[size_t(p.tobb)], names);
  out << formaz(_(": R%d es R%d => uj sor: R%d+"), p.sor1 + 1, p.sor2 + 1, p.sor + 1);
}

bool tobbel_nyomkovet(std::ostream& out, modell& m, bool utf8) {
  kiirat(out, m);
  tobb_allapot s;
  tobb_kezd(s, m);
  std::vector<osszevonas> merges;
  std::vector<sorpotlas> added;
  while (!tobb_vege(s)) {
    merges.clear();
    added.clear();
    tobb_menet(s, &merges, &added);
    out << '\n' << formaz(_("%d. menet\n"), int(s.menetek));
    for (const osszevonas& o : merges) {
      osszevonast_ir(out, m, o, m.oszlopok);
      out << '\n';
    }
    for (const sorpotlas& p : added) {
      potlast_ir(out, m, p, m.oszlopok);
      out << '\n';
    }
    // tkiirat and, after the last pass, magyarazat read the rows from m, so the chase's current
    // ones must be put there first.
    tobb_tabla(s, m.tabla);
    tkiirat(out, m, s.adott);
  }
  out << '\n';
  // Passing a limit leaves the question open only while no row is complete; a complete row already
  // decides it, and the normal ending follows.
  if (s.tullepte && tobb_teljes_sor(s) < 0) {
    out << formaz(_("A tabla-modszer elerte a korlatot (%llu sor, %llu muvelet): nem "
                    "dontott.\n"),
                  static_cast<unsigned long long>(s.korlat.sorok),
                  static_cast<unsigned long long>(s.korlat.munka));
    return false;
  }
  const bool lossless = tobb_teljes_sor(s) >= 0;
  magyarazat(out, m, lossless);
  out << itelet_szoveg(lossless, utf8) << '\n';

  return lossless;
}
