/*
 * Turns the warnings held in a model into translated lines for people and into fixed English
 * identifiers for JSON. figyelmeztetesek_ir goes through them in stored order and picks the
 * message by kind; gyanu_neve maps the same kinds without the catalog. A new kind therefore needs
 * a place in both switches.
 */
#include "driver/warnings.h"

#include "driver/messages.h"
#include "input/text.h"

void figyelmeztetesek_ir(std::FILE* out, const std::string& path, const modell& m) {
  const char* const p = path.c_str();
  for (const figyelmeztetes& f : m.figyelmeztetesek) {
    const std::string nev = idezet(f.nev);
    switch (f.fajta) {
      case gyanu::ures_nev:
        std::fprintf(out,
                     _("%s:%d: figyelmeztetes: ures attributumnev egy relaciosemaban "
                       "(vesszo a sor vegen, vagy ket vesszo egymas utan)\n"),
                     p, f.sor);
        break;
      case gyanu::nyil_a_semaban:
        std::fprintf(out,
                     _("%s:%d: figyelmeztetes: a relaciosemak kozott %s attributum, "
                       "benne \"->\": hianyzik az ures sor a fuggosegek elott?\n"),
                     p, f.sor, nev.c_str());
        break;
      // This one concerns the whole input, so it gives no line number.
      case gyanu::nincs_sema:
        std::fprintf(
            out, _("%s: figyelmeztetes: a bemenetben nincs egyetlen relaciosema sem\n"),
            p);
        break;
      case gyanu::vezerlo:
        std::fprintf(out, _("%s:%d: figyelmeztetes: vezerlokarakter a(z) %s nevben\n"), p,
                     f.sor, nev.c_str());
        break;
      case gyanu::nem_utf8:
        std::fprintf(out, _("%s:%d: figyelmeztetes: a(z) %s nev nem ervenyes UTF-8\n"), p,
                     f.sor, nev.c_str());
        break;
    }
    // tovabbi is passed twice: P_ chooses the plural form by it, then fprintf prints it. With 3
    // the line ends in "meg 3 sorban"; with 0 none is written.
    if (f.tovabbi > 0) {
      std::fprintf(out,
                   P_("%s: figyelmeztetes: ugyanez meg %zu sorban\n",
                      "%s: figyelmeztetes: ugyanez meg %zu sorban\n", f.tovabbi),
                   p, f.tovabbi);
    }
  }
}

const char* gyanu_neve(gyanu fajta) {
  switch (fajta) {
    case gyanu::ures_nev:
      return "empty_name";
    case gyanu::nyil_a_semaban:
      return "arrow_in_schema";
    case gyanu::nincs_sema:
      return "no_schema";
    case gyanu::vezerlo:
      return "control_character";
    // Leaves the switch for the return below, so that the function ends in a value on every path.
    case gyanu::nem_utf8:
      break;
  }
  return "not_utf8";
}
