// lossless-discover [options] TABLE.csv
// lossless-discover [options] --sqlite FILE TABLE
// Finds every minimal functional dependency that holds in a table and
// writes them as an input file of this toolset (or as JSON).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "discover/csv.h"
#include "discover/output.h"
#include "discover/search.h"
#include "discover/sqlite.h"
#include "driver/messages.h"
#include "driver/progress.h"
#include "driver/reasons.h"
#include "driver/reserve.h"
#include "driver/usage.h"
#include "input/file.h"
#include "input/text.h"

// Reads one table, from a CSV file or a SQLite database, searches it for minimal dependencies and
// writes them as text or JSON. main parses the arguments into a parancs, which is only read from
// then on; futtat hands it to keres, which reads and searches under one progress line, and then
// builds the whole output in memory before writing it. A step that fails prints its own reason
// through rossz and returns 1, and its callers pass the 1 up without printing again.
static const char usage[] = N_(
    "Hasznalat: lossless-discover [kapcsolok] TABLA.csv\n"
    "           lossless-discover [kapcsolok] --sqlite FAJL TABLA\n"
    "\n"
    "Megkeresi a tabla minden minimalis funkcionalis fuggoseget (X->A: A nincs\n"
    "X-ben, es X egyetlen valodi resze sem hatarozza meg A-t), es bemeneti\n"
    "fajlkent irja ki: egy sor a tabla oszlopaival, egy ures sor, majd a\n"
    "fuggosegek, a bal oldal merete, oszlopai, majd a jobb oldal szerint rendezve.\n"
    "Igy a lossless-check megitelheti a tablat:\n"
    "  lossless-discover t.csv > t.txt && lossless-check t.txt\n"
    "\n"
    "  --sqlite FAJL    a FAJL SQLite adatbazis TABLA nevu tablaja vagy nezete\n"
    "  --delimiter D    a CSV elvalasztoja: , (alapertelmezes), ; vagy tab\n"
    "  --null-distinct  minden ures mezo (NULL) kulonbozik mindentol, onmagatol is\n"
    "  --rename         a bemeneti fajlban nem allhato oszlopneveket atnevezi\n"
    "  --error E        kozelito fuggosegek: torolheto a sorok legfeljebb E resze\n"
    "                   (g3 hiba, 0 <= E < 1)\n"
    "  --max-lhs K      legfeljebb K oszlopos bal oldalak\n"
    "  --json           egy JSON objektum a bemeneti fajl helyett\n"
    "  --out FAJL       a szabvanyos kimenet helyett a FAJL-ba ir, egeszben vagy sehogy\n"
    "  -h, --help       ez a sugo\n"
    "  --version        a program verzioja\n");

namespace {

const char* const nev = "lossless-discover";

// An empty sqlite means that tabla is a CSV path, and an empty kimenet means standard output, so
// neither choice has a flag.
struct parancs {
  std::string tabla;   // the CSV file, or the table's name
  std::string sqlite;  // the database, or empty
  std::string kimenet;
  bool json = false;
  // Set by --error even when E is 0; the JSON then carries an error for each dependency.
  bool turessel = false;
  olvasas o;
  feltaras_kerdes k;
};

// Returns 1 so that a caller can print and fail in one statement; beolvas and futtat also print
// mere notices with it and drop the value.
int rossz(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", nev, reason.c_str());
  return 1;
}

// E as a decimal fraction read exactly: "0.05" is 5 / 100.
bool tures_olvas(const char* text, tures& e) {
  // The value read so far is szamlalo / nevezo: "0.05" goes through 0/1, 0/10 and 5/100, with no
  // floating point involved.
  uint64_t szamlalo = 0, nevezo = 1;
  bool pont = false, szamjegy = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '.' && !pont) {
      pont = true;
    } else if (*p >= '0' && *p <= '9') {
      szamjegy = true;
      // Tested before the multiplication, so neither number can wrap around 64 bits; a fraction
      // with too many digits is refused, not rounded.
      if (nevezo > 100000000000000000ull || szamlalo > 100000000000000000ull)
        return false;
      szamlalo = szamlalo * 10 + uint64_t(*p - '0');
      if (pont) nevezo *= 10;
    } else {
      // A second point, a sign or an exponent ends up here.
      return false;
    }
  }
  // Refuses "" and "." for having no digit, and values from 1 up: "1" is 1/1. "0" passes as 0/1.
  if (!szamjegy || szamlalo >= nevezo) return false;
  e = tures{szamlalo, nevezo};
  return true;
}

// Leaves out untouched on failure, so the caller's default survives.
bool egesz_olvas(const char* text, int& out) {
  char* vege = nullptr;
  errno = 0;
  const long v = std::strtol(text, &vege, 10);
  // vege == text means no digits at all, and a nonzero *vege means bytes after the number, as in
  // "3x"; errno, cleared above, tells of a value too big for long.
  if (errno || vege == text || *vege || v < 0 || v > 255) return false;
  out = int(v);
  return true;
}

int kapcsolok(int argc, char** argv, parancs& p) {
  std::vector<std::string> nevek;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but stands last fails its own test below and falls through to
    // the message for unknown or incomplete ones.
    const bool van_ertek = i + 1 < argc;
    if (a == "--json") {
      p.json = true;
    } else if (a == "--null-distinct") {
      p.o.null_kulon = true;
    } else if (a == "--rename") {
      p.o.atnevez = true;
    } else if (a == "--sqlite" && van_ertek) {
      p.sqlite = argv[++i];
    } else if (a == "--out" && van_ertek) {
      p.kimenet = argv[++i];
    } else if (a == "--delimiter" && van_ertek) {
      if (!elvalaszto_olvas(argv[++i], p.o.elvalaszto))
        return rossz(formaz(_("rossz elvalaszto: %s (pl. , ; tab)"), argv[i]));
    } else if (a == "--error" && van_ertek) {
      if (!tures_olvas(argv[++i], p.k.e))
        return rossz(formaz(_("rossz hibaarany: %s (0 <= E < 1, pl. 0.05)"), argv[i]));
      p.turessel = true;
    } else if (a == "--max-lhs" && van_ertek) {
      if (!egesz_olvas(argv[++i], p.k.max_bal))
        return rossz(formaz(_("rossz --max-lhs: %s (0 .. 255)"), argv[i]));
    } else if (a.size() > 1 && a[0] == '-') {
      return rossz(formaz(_("ismeretlen vagy hianyos kapcsolo: %s"), a.c_str()));
    } else {
      // A lone "-" is taken as a name too, since the test above wants more than one character.
      nevek.push_back(a);
    }
  }
  if (nevek.size() != 1) {
    return rossz(p.sqlite.empty()
                     ? _("egy CSV fajl nevet varom (--help)")
                     : _("a --sqlite FAJL utan egy tabla nevet varom (--help)"));
  }
  p.tabla = nevek[0];
  return 0;
}

// Reads the table, a SQLite table's rows shown on h as they come. Returns
// 0, or 1 with its reason on standard error.
int beolvas(const parancs& p, adattabla& t, haladas& h, const std::string& file) {
  std::vector<std::string> atnevezesek;
  std::string hiba;
  int status;
  if (!p.sqlite.empty()) {
    status = sqlite_beolvas(p.sqlite, p.tabla, p.o, t, atnevezesek, hiba, &h, file);
    torol(h);  // the renamings and the reason on a clean line
  } else {
    puffer content;
    if (olvas(p.tabla, content, hiba) != 0)
      return rossz(ok_szovege(p.tabla, p.tabla + ": " + hiba));
    // hiba already begins with the path here, while the one from olvas gets it added above.
    status = csv_beolvas(szovege(content), p.tabla, p.o, t, atnevezesek, hiba);
  }
  // Told before status is looked at, so that renamings made ahead of a failure are shown as well.
  for (const std::string& a : atnevezesek) rossz(_("atnevezve: ") + a);
  if (status != 0) return rossz(hiba);
  return 0;
}

// Reads the table and searches it, showing both on h.
int tablat_feltar(const parancs& p, const std::string& file,
                  std::vector<std::string>& oszlopok, feltaras& f, haladas& h) {
  {
    // t lives only in this block: the names are copied out and the codes moved into f, and the
    // rest is freed before the long search begins.
    adattabla t;
    if (beolvas(p, t, h, file) != 0) return 1;
    oszlopok = t.oszlopok;
    feltaras_kezd(f, std::move(t.kodok), t.sorok, t.ertekszam, p.k);
  }
  while (!f.kesz) {
    // The state is shown before each step, so the line names the work about to be done while lep
    // runs.
    mutat(h, file, feltaras_allapota(f).c_str());
    lep(f);
  }
  return 0;
}

// The progress line from the first row read to the search's end.
int keres(const parancs& p, const std::string& file, std::vector<std::string>& oszlopok,
          feltaras& f) {
  haladas h;
  h.parancs = nev;
  haladas_indit(h);
  const int status = tablat_feltar(p, file, oszlopok, f, h);
  // Reached when reading failed too, so the progress line is ended on both outcomes.
  haladas_vege(h);
  return status;
}

// Writes text to path whole or not at all: into a new file beside it,
// renamed to it once written in full.
int fajlba(const std::string& path, const std::string& text) {
  // mkstemp overwrites the six X in place, hence a writable string. The new file shares the
  // directory of path, because rename cannot cross file systems.
  std::string ideiglenes = path + ".XXXXXX";
  const int fd = mkstemp(ideiglenes.data());
  if (fd < 0) return rossz(path + _(": nem hozhato letre"));
  std::FILE* f = fdopen(fd, "wb");
  bool jo = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The close comes first in the condition so that it runs even after a failed write. Its result
  // counts, since fclose writes out the last buffered bytes; without a stream, fd itself must be
  // closed.
  jo = (f ? std::fclose(f) : close(fd)) == 0 && jo;
  // rename replaces an existing path in one step, so until then the old contents stay intact; on
  // failure only the new file is removed.
  if (!jo || std::rename(ideiglenes.c_str(), path.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    return rossz(path + _(": nem irhato"));
  }
  return 0;
}

int futtat(const parancs& p) {
  const std::string file = p.sqlite.empty() ? p.tabla : p.sqlite + ": " + p.tabla;
  std::vector<std::string> oszlopok;
  feltaras f;
  if (keres(p, file, oszlopok, f) != 0) return 1;
  // A search stopped by its limit is a notice and no failure: what was found is still written, and
  // the exit status can be 0.
  if (!f.teljes) {
    rossz(file + formaz(_(": a munkakorlat megallitotta a keresest; csak a legfeljebb %d "
                          "oszlopos bal oldalu fuggosegek teljesek"),
                        int(f.teljes_szint)));
  }
  const std::string text = p.json ? feltaras_json(oszlopok, f, p.turessel).dump() + "\n"
                                  : bemenet_szoveg(oszlopok, f.leletek);
  if (!p.kimenet.empty()) return fajlba(p.kimenet, text);
  std::cout << text;
  // Flushed here because an error such as a full disk may show only when the buffer is written,
  // and at exit it would go unreported.
  if (std::cout.flush()) return 0;
  return rossz(_("irasi hiba a szabvanyos kimeneten"));
}

}  // namespace

int main(int argc, char** argv) {
  uzenetek_indit(argc > 0 ? argv[0] : nullptr);
  if (sugo(argc, argv, nev, usage)) return 0;
  parancs p;
  if (kapcsolok(argc, argv, p) != 0) return 1;
  // Comes after kapcsolok, which fills in the table's name.
  tartalekot_tart(p.tabla.c_str());
  try {
    return futtat(p);
  } catch (const std::bad_alloc&) {
    // p is declared outside the try so that the name is still at hand; the data held by futtat has
    // been freed by the time this runs.
    return rossz(p.tabla + _(": a tabla nem fer el a memoriaban"));
  }
}
