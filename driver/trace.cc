#include "driver/trace.h"

#include "chase/chase.h"
#include "chase/mvd.h"
#include "driver/listing.h"
#include "driver/report.h"

void osszevonast_ir(std::ostream& out, const modell& m, const osszevonas& o,
                    const std::vector<std::string>& names) {
  fkiirat(out, m, m.fuggosegek[size_t(o.fugg)], names);
  out << ": R" << o.sor1 + 1 << " es R" << o.sor2 + 1 << ", " << names[size_t(o.oszlop)]
      << " oszlop: ";
  ekiirat(out, o.elotte1);
  out << " es ";
  ekiirat(out, o.elotte2);
  out << " => ";
  ekiirat(out, o.utana);
}

void magyarazat(std::ostream& out, const modell& m, bool lossless) {
  if (lossless) {
    out << "Az R" << teljes_sor(m.tabla) + 1
        << " sor minden cellaja a-jel, tehat az illesztes visszaadja az eredeti "
           "relaciot.\n";
  } else if (m.relaciok.empty()) {
    out << "A tabla ures: nincs sor, amely csupa a-jelbol allna.\n";
  } else {
    out << "Nincs csupa a-jelbol allo sor. A vegso tabla relacio-peldanykent "
           "kielegit minden fuggoseget, vetuleteinek illesztese megis tartalmazza "
           "a csupa a-jelbol allo sort, ami benne nincs: ez ellenpelda.\n";
  }
}

bool nyomkovet(std::ostream& out, const modell& m, allapot& s, bool utf8) {
  kiirat(out, m);
  std::vector<osszevonas> merges;
  while (!vege(s)) {
    merges.clear();
    menet(s, &merges);
    out << '\n' << menetek(s) << ". menet\n";
    for (const osszevonas& o : merges) {
      osszevonast_ir(out, m, o, m.oszlopok);
      out << '\n';
    }
    tkiirat(out, m);
  }
  const bool lossless = ak(m.tabla);
  out << '\n';
  magyarazat(out, m, lossless);
  out << itelet(lossless, utf8) << '\n';
  return lossless;
}

void potlast_ir(std::ostream& out, const modell& m, const sorpotlas& p,
                const std::vector<std::string>& names) {
  tobb_kiirat(out, m, m.tobbek[size_t(p.tobb)], names);
  out << ": R" << p.sor1 + 1 << " es R" << p.sor2 + 1 << " => uj sor: R" << p.sor + 1
      << "+";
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
    out << '\n' << s.menetek << ". menet\n";
    for (const osszevonas& o : merges) {
      osszevonast_ir(out, m, o, m.oszlopok);
      out << '\n';
    }
    for (const sorpotlas& p : added) {
      potlast_ir(out, m, p, m.oszlopok);
      out << '\n';
    }
    tobb_tabla(s, m.tabla);
    tkiirat(out, m, s.adott);
  }
  out << '\n';
  if (s.tullepte && tobb_teljes_sor(s) < 0) {
    out << "A tabla-modszer elerte a korlatot (" << s.korlat.sorok << " sor, "
        << s.korlat.munka << " muvelet): nem dontott.\n";
    return false;
  }
  const bool lossless = tobb_teljes_sor(s) >= 0;
  magyarazat(out, m, lossless);
  out << itelet(lossless, utf8) << '\n';
  return lossless;
}
