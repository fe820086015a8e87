#include "driver/trace.h"

#include "chase/chase.h"
#include "chase/listing.h"
#include "driver/report.h"

void osszevonast_ir(std::ostream& out, const osszevonas& m) {
  osszevonast_ir(out, m, oszlopok);
}

void osszevonast_ir(std::ostream& out, const osszevonas& m,
                    const std::vector<std::string>& names) {
  fkiirat(out, fuggosegek[m.fugg], names);
  out << ": R" << m.sor1 + 1 << " es R" << m.sor2 + 1 << ", " << names[size_t(m.oszlop)]
      << " oszlop: ";
  ekiirat(out, m.elotte1);
  out << " es ";
  ekiirat(out, m.elotte2);
  out << " => ";
  ekiirat(out, m.utana);
}

void magyarazat(std::ostream& out, bool lossless) {
  if (lossless) {
    out << "Az R" << teljes_sor() + 1
        << " sor minden cellaja a-jel, tehat az illesztes visszaadja az eredeti "
           "relaciot.\n";
  } else if (relaciok.empty()) {
    out << "A tabla ures: nincs sor, amely csupa a-jelbol allna.\n";
  } else {
    out << "Nincs csupa a-jelbol allo sor. A vegso tabla relacio-peldanykent "
           "kielegit minden fuggoseget, vetuleteinek illesztese megis tartalmazza "
           "a csupa a-jelbol allo sort, ami benne nincs: ez ellenpelda.\n";
  }
}

bool nyomkovet(std::ostream& out, allapot& s, bool utf8) {
  kiirat(out);
  std::vector<osszevonas> merges;
  while (!vege(s)) {
    merges.clear();
    menet(s, &merges);
    out << '\n' << menetek(s) << ". menet\n";
    for (const osszevonas& m : merges) {
      osszevonast_ir(out, m);
      out << '\n';
    }
    tkiirat(out);
  }
  bool lossless = ak();
  out << '\n';
  magyarazat(out, lossless);
  out << itelet(lossless, utf8) << '\n';
  return lossless;
}
