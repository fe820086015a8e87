// lossless-split [options] TABLE.csv
// lossless-split [options] --sqlite FILE TABLE
// Splits a table into the sub-schemas of a design, writes them into a
// database with their keys, foreign keys and a view that joins them back,
// and has the engine check that the join gives back the source's rows.
#include <malloc.h>

#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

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
#include "split/csv_file.h"
#include "split/data.h"
#include "split/design_of.h"
#include "split/postgres.h"
#include "split/report.h"
#include "split/script.h"
#include "split/sqlite_out.h"

static const char usage[] = N_(
    "Hasznalat: lossless-split [kapcsolok] TABLA.csv\n"
    "           lossless-split [kapcsolok] --sqlite FAJL TABLA\n"
    "           lossless-split [kapcsolok] --postgres KAPCSOLAT TABLA\n"
    "\n"
    "A tablat egy terv semaira bontja: minden semanak egy tabla a sorok kulonbozo\n"
    "vetuletevel, kulcsokkal es idegen kulcsokkal, es egy nezet, amely a tabla\n"
    "neven visszakapcsolja oket. Az adatbazis maga ellenorzi, hogy az\n"
    "osszekapcsolas pontosan a forras sorait adja-e (EXCEPT mindket iranyban,\n"
    "SQLite-ban a nezet sorainak szamaval, ha minden tabla kulcsot tart).\n"
    "\n"
    "  --design F       a terv: 3nf, bcnf (alapertelmezes) vagy 4nf\n"
    "  --deps FAJL      a fuggosegek egy bemeneti fajlbol, kereses helyett\n"
    "  --schemas FAJL   a FAJL semai, ahogy vannak (egy sajat felbontas)\n"
    "  --out DB         SQLite adatbazis; nelkule a memoriaban ellenoriz\n"
    "  --sql FAJL       ugyanez egy SQL szkriptkent (SQLite es PostgreSQL)\n"
    "  --force          a letezo kimenetet felulirja\n"
    "  --to-postgres KAPCSOLAT SEMA\n"
    "                   PostgreSQL adatbazis uj SEMA semajaba is ir, egy tranzakcioban\n"
    "  --sqlite FAJL    a FAJL SQLite adatbazis TABLA nevu tablaja vagy nezete\n"
    "  --postgres KAPCSOLAT\n"
    "                   a KAPCSOLAT (libpq leiras) adatbazis TABLA nevu tablaja\n"
    "  --delimiter D    a CSV elvalasztoja: , (alapertelmezes), ; vagy tab\n"
    "  --json           egy JSON objektum a jelentes helyett\n"
    "  -h, --help       ez a sugo\n"
    "  --version        a program verzioja\n");

namespace {

const char* const nev = "lossless-split";

struct parancs {
  std::string tabla, sqlite, postgres;
  std::string pg_cel, pg_sema;  // --to-postgres
  std::string terv = "bcnf";
  std::string fuggosegek, semak, kimenet, szkript;
  bool force = false, json = false;
  olvasas o;
};

int rossz(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", nev, reason.c_str());
  return 1;
}

int kapcsolok(int argc, char** argv, parancs& p) {
  std::vector<std::string> nevek;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool van_ertek = i + 1 < argc;
    if (a == "--json") {
      p.json = true;
    } else if (a == "--force") {
      p.force = true;
    } else if (a == "--sqlite" && van_ertek) {
      p.sqlite = argv[++i];
    } else if (a == "--postgres" && van_ertek) {
      p.postgres = argv[++i];
    } else if (a == "--to-postgres" && i + 2 < argc) {
      p.pg_cel = argv[++i];
      p.pg_sema = argv[++i];
    } else if (a == "--out" && van_ertek) {
      p.kimenet = argv[++i];
    } else if (a == "--sql" && van_ertek) {
      p.szkript = argv[++i];
    } else if (a == "--deps" && van_ertek) {
      p.fuggosegek = argv[++i];
    } else if (a == "--schemas" && van_ertek) {
      p.semak = argv[++i];
    } else if (a == "--design" && van_ertek) {
      std::string t = argv[++i];
      for (char& c : t) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (t != "3nf" && t != "bcnf" && t != "4nf")
        return rossz(formaz(_("rossz terv: %s (3nf, bcnf, 4nf)"), argv[i]));
      p.terv = t;
    } else if (a == "--delimiter" && van_ertek) {
      if (!elvalaszto_olvas(argv[++i], p.o.elvalaszto))
        return rossz(formaz(_("rossz elvalaszto: %s (pl. , ; tab)"), argv[i]));
    } else if (a.size() > 1 && a[0] == '-') {
      return rossz(formaz(_("ismeretlen vagy hianyos kapcsolo: %s"), a.c_str()));
    } else {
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

// The view's name: the table's, or the CSV file's without its folder and
// its last extension.
std::string forras_neve(const parancs& p) {
  if (!p.sqlite.empty() || !p.postgres.empty()) return p.tabla;
  std::string n = p.tabla.substr(p.tabla.find_last_of('/') + 1);
  const size_t pont = n.find_last_of('.');
  if (pont != std::string::npos && pont > 0) n.resize(pont);
  return n.empty() ? "tabla" : n;
}

int beolvas(const parancs& p, adattabla& t, haladas& h, const std::string& file) {
  std::vector<std::string> atnevezesek;
  std::string hiba;
  olvasas o = p.o;
  o.ertekekkel = true;
  int status;
  if (!p.sqlite.empty()) {
    status = sqlite_beolvas(p.sqlite, p.tabla, o, t, atnevezesek, hiba, &h, file);
  } else if (!p.postgres.empty()) {
    status = postgres_beolvas(p.postgres, p.tabla, o, t, hiba, &h, file);
  } else {
    status = csv_fajl_beolvas(p.tabla, o, t, atnevezesek, hiba, &h, file);
    hiba = ok_szovege(p.tabla, hiba);  // the file's reasons in the reader's language
  }
  torol(h);  // the reason on a clean line
  if (status != 0) return rossz(hiba);
  return 0;
}

int szoveget_olvas(const std::string& path, std::string& out) {
  puffer content;
  std::string hiba;
  if (olvas(path, content, hiba) != 0) return rossz(ok_szovege(path, path + ": " + hiba));
  out.assign(szovege(content));
  return 0;
}

// The dependencies' input text: --deps, the schemas' own, or those the
// search finds in the table.
int fuggosegek(const parancs& p, const adattabla& t, haladas& h, const std::string& file,
               tervkeres& k) {
  if (!p.fuggosegek.empty()) {
    k.fuggosegek_nev = p.fuggosegek;
    return szoveget_olvas(p.fuggosegek, k.fuggosegek);
  }
  if (!p.semak.empty() && van_fuggosege(k.semak, p.semak)) {
    k.fuggosegek_nev = p.semak;
    k.fuggosegek = k.semak;
    return 0;
  }
  feltaras f;
  feltaras_kezd(f, std::vector<int32_t>(t.kodok), t.sorok, t.ertekszam,
                feltaras_kerdes{});
  while (!f.kesz) {
    mutat(h, file, feltaras_allapota(f).c_str());
    lep(f);
  }
  if (!f.teljes)
    return rossz(file + _(": a munkakorlat megallitotta a fuggosegek kereset"));
  k.fuggosegek_nev = file;
  k.fuggosegek = bemenet_szoveg(t.oszlopok, f.leletek);
  return 0;
}

int felbont(const parancs& p, haladas& h) {
  // Never the connection string: it may hold a password.
  const std::string file = !p.sqlite.empty()     ? p.sqlite + ": " + p.tabla
                           : !p.postgres.empty() ? "postgres: " + p.tabla
                                                 : p.tabla;
  felosztas f;
  f.nev = forras_neve(p);
  if (beolvas(p, f.t, h, file) != 0) return 1;
  tervkeres k;
  k.forma = p.terv;
  k.semak_nev = p.semak;
  if (!p.semak.empty() && szoveget_olvas(p.semak, k.semak) != 0) return 1;
  if (fuggosegek(p, f.t, h, file, k) != 0) return 1;
  std::vector<sertes> tf, fedes;
  std::vector<std::string> megjegyzesek;
  std::string hiba;
  mutat(h, file, _("terv"));
  if (reszeket_tervez(f, k, tf, fedes, megjegyzesek, hiba) != 0)
    return rossz(ok_szovege(k.semak_nev, ok_szovege(k.fuggosegek_nev, hiba)));
  mutat(h, file, _("vetitesek"));
  adatokra(f, tf, fedes);
  if (!p.szkript.empty() && szkript_ir(f, p.szkript, p.force, hiba) != 0)
    return rossz(hiba);
  // SQLite checks the join (in memory without --out) unless PostgreSQL
  // alone is written; with both, their checks must agree.
  osszevetes o, po;
  const bool lite = !p.kimenet.empty() || p.pg_cel.empty();
  // Once in SQLite, the values are needed again only for PostgreSQL.
  if (lite && sqlite_ir(f, p.kimenet, p.force, p.pg_cel.empty(), o, &h, file, hiba) != 0)
    return rossz(hiba);
  if (!p.pg_cel.empty() &&
      postgres_ir(f, p.pg_cel, p.pg_sema, p.force, lite ? po : o, &h, file, hiba) != 0)
    return rossz(hiba);
  torol(h);
  if (lite && !p.pg_cel.empty() &&
      (po.forras_sorok != o.forras_sorok || po.osszekapcsolt != o.osszekapcsolt ||
       po.tobblet != o.tobblet || po.hianyzo != o.hianyzo))
    megjegyzesek.push_back(
        N_("figyelem: a PostgreSQL osszekapcsolasa mas szamokat adott"));
  std::cout << (p.json ? jelentes_json(f, o, megjegyzesek).dump() + "\n"
                       : jelentes_szoveg(f, o, megjegyzesek));
  if (std::cout.flush()) return 0;
  return rossz(_("irasi hiba a szabvanyos kimeneten"));
}

// The progress line from the first read to the end, failed or not.
int futtat(const parancs& p) {
  haladas h;
  h.parancs = nev;
  haladas_indit(h);
  const int status = felbont(p, h);
  haladas_vege(h);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  uzenetek_indit(argc > 0 ? argv[0] : nullptr);
  if (sugo(argc, argv, nev, usage)) return 0;
#ifdef M_MMAP_THRESHOLD
  // Large blocks (a grouping's tables, a part's rows) from their own
  // mappings, given back when freed: glibc would otherwise raise the
  // threshold after the first such free and keep the later ones in the
  // heap, where they stay counted in the peak while SQLite's pages grow.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  parancs p;
  if (kapcsolok(argc, argv, p) != 0) return 1;
  tartalekot_tart(p.tabla.c_str());
  try {
    return futtat(p);
  } catch (const std::bad_alloc&) {
    return rossz(p.tabla + _(": a tabla nem fer el a memoriaban"));
  }
}
