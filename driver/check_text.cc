#include "driver/check_text.h"

#include "chase/mvd.h"
#include "check/counterexample.h"
#include "check/keys.h"
#include "driver/report.h"
#include "driver/table.h"
#include "driver/trace.h"

namespace {

const std::string behuz = "  ";

// Names of columns, separated by commas, written as they come: a sub-schema
// or a key can hold every name there is.
template <typename Columns>
void nevsort_ir(std::ostream& out, const std::vector<std::string>& n,
                const Columns& columns) {
  bool first = true;
  for (int32_t c : columns) {
    if (!first) out << ',';
    first = false;
    out << n[size_t(c)];
  }
}

template <typename Columns>
std::string nevsor(const std::vector<std::string>& n, const Columns& columns) {
  std::string out;
  bool first = true;
  for (int32_t c : columns) {
    if (!first) out += ',';
    first = false;
    out += n[size_t(c)];
  }
  return out;
}

std::string fuggoseg(const std::vector<std::string>& n, oszlopsor left, int32_t right) {
  return nevsor(n, left) + "->" + n[size_t(right)];
}

std::string fuggoseg(const std::vector<std::string>& n, const halmaz& left,
                     int32_t right) {
  const std::vector<int32_t> columns = elemei(left);
  return fuggoseg(n, oszlopsor{columns.data(), columns.data() + columns.size()}, right);
}

void kulcslistat_ir(std::ostream& out, const std::vector<std::string>& n,
                    const std::vector<halmaz>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    out << (i == 0 ? "{" : ", {");
    nevsort_ir(out, n, elemei(keys[i]));
    out << '}';
  }
}

std::string sema_szoveg(const vizsgalat& v, size_t i) {
  return "R" + std::to_string(i + 1) + " (" + nevsor(v.m->oszlopok, v.semak[i]) + ")";
}

std::string korlat(uint64_t keret) {
  return "munkakorlat: " + std::to_string(keret) + " muvelet";
}

// Row j of r over columns, labelled R<j+1> when labels; j < 0 is the
// heading, the names.
void sort_tolt(const vizsgalat& v, const std::vector<int32_t>& columns, int32_t j,
               bool labels, std::vector<std::string>& row) {
  row.clear();
  if (labels) {
    // Rows the multivalued dependencies added are marked.
    row.push_back(j < 0 ? ""
                        : "R" + std::to_string(j + 1) + (j >= v.adott_sorok ? "+" : ""));
  }
  for (int32_t c : columns) {
    row.push_back(j < 0 ? v.m->oszlopok[size_t(c)] : ertek(oszlop_jelei(v.vegso, c)[j]));
  }
}

// A table of rows of r over columns, headed by the names; each row labelled
// R1, R2, ... when labels. The final tableau can have millions of cells:
// each row is made twice, for the widths and for the line, and held alone.
void sorok_tablaja(std::ostream& out, const vizsgalat& v,
                   const std::vector<int32_t>& columns, const std::vector<int32_t>& rows,
                   bool labels) {
  std::vector<size_t> widths(columns.size() + labels, 0);
  std::vector<std::string> row;
  sort_tolt(v, columns, -1, labels, row);
  szelesit(widths, row);
  for (int32_t j : rows) {
    sort_tolt(v, columns, j, labels, row);
    szelesit(widths, row);
  }
  sort_tolt(v, columns, -1, labels, row);
  sort_ir(out, widths, row, behuz);
  for (int32_t j : rows) {
    sort_tolt(v, columns, j, labels, row);
    sort_ir(out, widths, row, behuz);
  }
}

void sema_ir(std::ostream& out, const vizsgalat& v, size_t i) {
  out << 'R' << i + 1 << " (";
  nevsort_ir(out, v.m->oszlopok, v.semak[i]);
  out << ')';
}

std::string tobb_szoveg(const modell& m, const tobb& t) {
  return nevsor(m.oszlopok, tobb_bal(m, t)) + "->>" + nevsor(m.oszlopok, tobb_jobb(m, t));
}

void fejlecet_ir(std::ostream& out, const std::string& file, const vizsgalat& v) {
  out << "Bemenet: " << file << '\n';
  out << "Attributumok: ";
  nevsort_ir(out, v.m->oszlopok, sorszamok(v.m->oszlopok.size()));
  out << "\nRelaciosemak:\n";
  for (size_t i = 0; i < v.semak.size(); ++i) {
    out << behuz;
    sema_ir(out, v, i);
    out << '\n';
  }
  if (v.m->tobbek.empty()) return;
  out << "Tobberteku fuggosegek:\n";
  for (const tobb& t : v.m->tobbek) out << behuz << tobb_szoveg(*v.m, t) << '\n';
}

void illesztest_ir(std::ostream& out, const vizsgalat& v, bool utf8) {
  out << "\n1. Vesztesegmentes illesztes\n";
  out << "A tabla-modszer " << v.menetek << " menet utan allt meg. A vegso tabla:\n";
  sorok_tablaja(out, v, sorszamok(v.m->oszlopok.size()), sorszamok(size_t(v.vegso.sorok)),
                true);
  if (v.vegso.sorok > v.adott_sorok) {
    out << "A + jelu sorokat a tobberteku fuggosegek adtak a tablahoz.\n";
  }
  if (!v.illesztes_kesz) {
    out << "Nem dontott: a tabla-modszer elerte a korlatot (" << korlat(v.keret.tobb)
        << ", legfeljebb " << tobb_korlat{}.sorok << " sor).\n";
    return;
  }
  magyarazat(out, *v.m, v.vesztesegmentes);
  out << itelet(v.vesztesegmentes, utf8) << '\n';
}

void ellenpeldat_ir(std::ostream& out, const vizsgalat& v) {
  out << "\n2. Ellenpelda\n";
  if (!v.illesztes_kesz) {
    out << "Nem dontott: a tabla-modszer nem dontott.\n";
    return;
  }
  if (v.vesztesegmentes) {
    out << "Nincs: az illesztes vesztesegmentes.\n";
    return;
  }
  if (v.ellenpelda != dontes::igen) {
    out << "Nem dontott: a vetuletek tul nagyok (munkakorlat: " << v.keret.ellenpelda
        << " cella).\n";
    return;
  }
  out << "Az r relacio a vegso tabla: soronkent egy sor, jelenkent egy ertek (a, b1, "
         "b2, ...,\noszloponkent kulon). r kielegit minden fuggoseget, mert a "
         "tabla-modszer valtozas\nnelkul ert veget.\n";
  for (size_t i = 0; i < v.semak.size(); ++i) {
    out << "r vetulete az R" << i + 1 << " semara (";
    nevsort_ir(out, v.m->oszlopok, v.semak[i]);
    out << "):\n";
    sorok_tablaja(out, v, v.semak[i], v.vetuletek[i], false);
  }
  out << "A vetuletek illesztese tartalmazza a csupa a-bol allo sort, r viszont nem:\n";
  std::vector<size_t> widths(v.m->oszlopok.size(), 1);  // an "a" under each name
  szelesit(widths, v.m->oszlopok);
  sort_ir(out, widths, v.m->oszlopok, behuz);
  sort_ir(out, widths, std::vector<std::string>(v.m->oszlopok.size(), "a"), behuz);
}

const char* const megorzes_szavai[] = {"nem orzodik meg", "megorzodik", "nem dontott"};

void megorzes_sora(const vizsgalat& v, size_t k, std::vector<std::string>& row) {
  row.assign({fuggoseg(v.m->oszlopok, bal(v.f, k), v.f.jobb[k]),
              megorzes_szavai[int(v.megorzott[k])]});
}

// A line for each dependency, of which there can be millions, then the
// lost ones again.
void megorzest_ir(std::ostream& out, const vizsgalat& v) {
  out << "\n3. Fuggosegek megorzese\n";
  if (darab(v.f) == 0) out << "Nincs fuggoseg.\n";
  std::vector<size_t> widths(2, 0);
  std::vector<std::string> row;
  bool lost = false;
  for (size_t k = 0; k < darab(v.f); ++k) {
    megorzes_sora(v, k, row);
    szelesit(widths, row);
    lost = lost || v.megorzott[k] == dontes::nem;
  }
  for (size_t k = 0; k < darab(v.f); ++k) {
    megorzes_sora(v, k, row);
    sort_ir(out, widths, row, behuz);
  }
  if (!v.m->tobbek.empty()) {
    out << "(A tobberteku fuggosegeket a megorzes nem vizsgalja.)\n";
  }
  if (v.megorzo == dontes::igen) out << "A felbontas megorzi a fuggosegeket.\n";
  if (v.megorzo == dontes::nyitott) {
    out << "Nem dontott: a vizsgalat elerte a korlatot (" << korlat(v.keret.megorzes)
        << ").\n";
  }
  if (!lost) return;
  out << "A felbontas nem orzi meg a fuggosegeket. Elveszett:\n";
  for (size_t k = 0; k < darab(v.f); ++k) {
    if (v.megorzott[k] == dontes::nem) {
      out << behuz << fuggoseg(v.m->oszlopok, bal(v.f, k), v.f.jobb[k]) << '\n';
    }
  }
}

void kulcsokat_ir(std::ostream& out, const vizsgalat& v) {
  out << "\n4. Kulcsok\n";
  for (const halmaz& k : v.kulcsok) {
    out << behuz;
    nevsort_ir(out, v.m->oszlopok, elemei(k));
    out << '\n';
  }
  if (!v.kulcsok_kesz) {
    out << "A kereses elerte a korlatot (" << korlat(v.keret.kulcsok)
        << "): lehet tobb kulcs is.\nElsodleges attributumok: nem dontott.\n";
    return;
  }
  out << "Elsodleges attributumok: ";
  nevsort_ir(out, v.m->oszlopok, elemei(prim_oszlopok(v.kulcsok, v.m->oszlopok.size())));
  out << '\n';
}

void fedest_ir(std::ostream& out, const vizsgalat& v) {
  out << "\n5. Minimalis fedes\n";
  if (!v.fedes_kesz) {
    out << "Nem dontott: a kereses elerte a korlatot (" << korlat(v.keret.fedes)
        << ").\n";
    return;
  }
  if (darab(v.fedes) == 0) out << "Ures: nincs nem trivialis fuggoseg.\n";
  for (size_t k = 0; k < darab(v.fedes); ++k) {
    out << behuz << fuggoseg(v.m->oszlopok, bal(v.fedes, k), v.fedes.jobb[k]) << '\n';
  }
}

const char* const forma_nevek[] = {"nem dontott", "1NF", "2NF", "3NF", "BCNF", "4NF"};

std::string akadaly_szoveg(const vizsgalat& v, akadaly ok) {
  switch (ok) {
    case akadaly::sajat:
      return "a sema korlatja, " + korlat(v.keret.sema);
    case akadaly::osszes:
      return "az osszes sema korlatja, " + korlat(v.keret.formak);
    case akadaly::szeles:
      return "64-nel tobb oszlop reszhalmazait kellene vegignezni";
    case akadaly::nincs:
    case akadaly::fedes:
      break;
  }
  return "";
}

void formak_sora(const vizsgalat& v, size_t i, std::vector<std::string>& row) {
  const normalforma& nf = v.formak[i];
  row.assign({sema_szoveg(v, i), forma_nevek[nf.forma], ""});
  if (nf.forma == 0) {
    row[2] = "(" + akadaly_szoveg(v, nf.ok) + ")";
  } else if (nf.tobb_serto) {
    row[2] = "nem 4NF: " + nevsor(v.m->oszlopok, elemei(nf.serto_bal)) + "->>" +
             nevsor(v.m->oszlopok, elemei(nf.serto_jobbak));
  } else if (nf.van_serto) {
    row[2] = std::string("nem ") + forma_nevek[nf.forma + 1] + ": " +
             fuggoseg(v.m->oszlopok, nf.serto_bal, nf.serto_jobb);
  }
}

std::string vetites_akadaly(const vizsgalat& v, akadaly ok) {
  if (ok == akadaly::fedes) return "a minimalis fedes nem dolt el";
  if (ok == akadaly::osszes)
    return "az osszes sema korlatja, " + korlat(v.keret.vetitesek);
  return "a sema korlatja, " + korlat(v.keret.vetites);
}

// F projected on each sub-schema: what a student lists by hand.
void vetiteseket_ir(std::ostream& out, const vizsgalat& v) {
  out << "A semak vetitett fuggosegei (minimalis fedes):\n";
  for (size_t i = 0; i < v.vetitesek.size(); ++i) {
    const vetites& p = v.vetitesek[i];
    out << behuz << 'R' << i + 1 << ": ";
    if (!p.kesz) {
      out << "nem dontott (" << vetites_akadaly(v, p.ok) << ")\n";
      continue;
    }
    if (darab(p.tagok) == 0) out << "nincs";
    for (size_t k = 0; k < darab(p.tagok); ++k) {
      out << (k > 0 ? ", " : "")
          << fuggoseg(v.m->oszlopok, bal(p.tagok, k), p.tagok.jobb[k]);
    }
    out << '\n';
  }
}

// The form of each sub-schema with the witness or what stopped it, then
// the keys of each, which can be many.
void formakat_ir(std::ostream& out, const vizsgalat& v) {
  out << "\n6. Normalformak\n";
  std::vector<size_t> widths(3, 0);
  std::vector<std::string> row;
  for (size_t i = 0; i < v.formak.size(); ++i) {
    formak_sora(v, i, row);
    szelesit(widths, row);
  }
  for (size_t i = 0; i < v.formak.size(); ++i) {
    formak_sora(v, i, row);
    sort_ir(out, widths, row, behuz);
  }
  if (v.formak.empty()) return;
  out << "A semak kulcsai:\n";
  for (size_t i = 0; i < v.formak.size(); ++i) {
    const normalforma& nf = v.formak[i];
    out << behuz << 'R' << i + 1 << ": ";
    if (nf.kulcsok_kesz) {
      kulcslistat_ir(out, v.m->oszlopok, nf.kulcsok);
    } else {
      out << "nem dontott";
    }
    out << '\n';
  }
  vetiteseket_ir(out, v);
}

void javitast_ir(std::ostream& out, const vizsgalat& v) {
  out << "\n7. Javitas\n";
  if (!v.illesztes_kesz) {
    out << "Nem dontott: a tabla-modszer nem dontott.\n";
    return;
  }
  if (v.vesztesegmentes) {
    out << "Nem kell: az illesztes vesztesegmentes.\n";
    return;
  }
  switch (v.javitas) {
    case javitas_allapot::kesz:
      out << "Hozzaadando relaciosemak:\n";
      for (size_t i = 0; i < v.javitas_semak.size(); ++i) {
        out << behuz << 'R' << v.m->relaciok.size() + i + 1 << " (";
        nevsort_ir(out, v.m->oszlopok, v.javitas_semak[i]);
        out << ")\n";
      }
      out << "A tabla-modszer szerint igy a felbontas vesztesegmentes, es egyik "
             "hozzaadott\nsema sem hagyhato el.\n";
      return;
    case javitas_allapot::korlat:
      out << "Nem dontott: a tabla-modszer probai elertek a korlatot (munkakorlat: "
          << v.keret.javitas << " cella).\n";
      return;
    case javitas_allapot::lehetetlen:
      out << "Nincs: attributum nelkul egy sor sem lehet csupa a-jel.\n";
      return;
    case javitas_allapot::hiba:
      out << "Nem dontott: " << v.javitas_hiba << ".\n";
      return;
  }
}

std::string zarojelben(const vizsgalat& v, const std::vector<int32_t>& columns) {
  return "(" + nevsor(v.m->oszlopok, columns) + ")";
}

std::string lepes_szoveg(const vizsgalat& v, const tervlepes& l, bool tobbel = false) {
  const std::vector<std::string>& n = v.m->oszlopok;
  switch (l.fajta) {
    case lepesfajta::csoport: {
      if (l.tars_bal.empty()) {
        return "A minimalis fedes " + nevsor(n, l.bal) + "->" + nevsor(n, l.jobbak) +
               " csoportja: " + zarojelben(v, l.sema);
      }
      // A left side whose members all went is written alone.
      auto group = [&](const std::vector<int32_t>& left,
                       const std::vector<int32_t>& right) {
        return nevsor(n, left) + (right.empty() ? "" : "->" + nevsor(n, right));
      };
      std::string groups = group(l.bal, l.jobbak);
      for (size_t i = 0; i < l.tars_bal.size(); ++i)
        groups += " es " + group(l.tars_bal[i], l.tars_jobb[i]);
      return "A minimalis fedes " + groups +
             " csoportjai (egyenerteku bal oldalak, egy semaba): " +
             zarojelben(v, l.sema);
    }
    case lepesfajta::kulcs:
      return "Egyik sema sem tartalmaz kulcsot, hozzaadva a kulcs: " +
             zarojelben(v, l.sema);
    case lepesfajta::benne:
      return zarojelben(v, l.sema) +
             " elhagyva, mert resze ennek: " + zarojelben(v, l.egyik);
    case lepesfajta::marad:
      return "A 3NF szintezis minden semaja BCNF-ben van: ez a BCNF felbontas";
    case lepesfajta::atmeno:
      return fuggoseg(n, oszlopsor{l.bal.data(), l.bal.data() + l.bal.size()},
                      l.jobbak[0]) +
             " elhagyva: az egyenerteku bal oldalakkal a tobbi fuggosegbol kovetkezik";
    case lepesfajta::egesz:
      return tobbel ? "Az attributumok egesze 4NF-ben van: ez a 4NF felbontas"
                    : "Az attributumok egesze BCNF-ben van: ez a BCNF felbontas";
    case lepesfajta::vagas:
      break;
  }
  if (tobbel) {
    return zarojelben(v, l.sema) + " nincs 4NF-ben: " + nevsor(n, l.bal) + "->>" +
           nevsor(n, l.jobbak) + " serti; kettevagva: " + zarojelben(v, l.egyik) +
           " es " + zarojelben(v, l.masik);
  }
  const oszlopsor x{l.bal.data(), l.bal.data() + l.bal.size()};
  return zarojelben(v, l.sema) + " nincs BCNF-ben: " + fuggoseg(n, x, l.jobbak[0]) +
         " serti; " + (l.bal.empty() ? "{}" : nevsor(n, l.bal)) +
         "+ alapjan kettevagva: " + zarojelben(v, l.egyik) + " es " +
         zarojelben(v, l.masik);
}

const char* const igen_nem[] = {"nem", "igen", "nem dontott"};

// Whether a design preserves the dependencies, and those it loses.
void elveszettet_ir(std::ostream& out, const vizsgalat& v, const tervezet& t) {
  out << "Megorzi a fuggosegeket: " << igen_nem[int(t.megorzo)] << '\n';
  if (t.elveszett.empty()) return;
  out << "Elveszett:\n";
  for (size_t k : t.elveszett) {
    out << behuz << fuggoseg(v.m->oszlopok, bal(v.f, k), v.f.jobb[k]) << '\n';
  }
}

// A design: its steps, numbered, its schemas with their forms, and its
// proofs.
void tervezetet_ir(std::ostream& out, const vizsgalat& v, const tervezet& t,
                   uint64_t keret, bool bcnf) {
  if (!t.kesz) {
    if (v.m->oszlopok.empty()) {
      out << "Nincs: attributum nelkul nincs sema.\n";
    } else {
      out << "Nem dontott: " << t.miert;
      if (t.korlat) out << " (" << korlat(keret) << ")";
      out << ".\n";
    }
    return;
  }
  out << "Lepesek:\n";
  for (size_t i = 0; i < t.lepesek.size(); ++i) {
    out << behuz << i + 1 << ". " << lepes_szoveg(v, t.lepesek[i]) << '\n';
  }
  out << "Relaciosemak:\n";
  std::vector<size_t> widths(2, 0);
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < t.semak.size(); ++i) {
    rows.push_back({"S" + std::to_string(i + 1) + " " + zarojelben(v, t.semak[i]),
                    forma_nevek[t.formak[i]]});
    szelesit(widths, rows.back());
  }
  for (const std::vector<std::string>& row : rows) sort_ir(out, widths, row, behuz);
  out << "Vesztesegmentes (tabla-modszer): " << igen_nem[int(t.vesztesegmentes)] << '\n';
  if (bcnf) {
    elveszettet_ir(out, v, t);
  } else {
    out << "Megorzi a fuggosegeket: " << igen_nem[int(t.megorzo)] << '\n';
  }
}

// The 4NF decomposition: its splits, schemas, the chase's proof and the
// functional dependencies it loses.
void negyediket_ir(std::ostream& out, const vizsgalat& v) {
  const tervezet& t = v.negyedik_nf;
  if (!t.kesz) {
    out << "Nem dontott: " << t.miert;
    if (t.korlat) out << " (" << korlat(v.keret.bcnf) << ")";
    out << ".\n";
    return;
  }
  out << "Lepesek:\n";
  for (size_t i = 0; i < t.lepesek.size(); ++i) {
    out << behuz << i + 1 << ". " << lepes_szoveg(v, t.lepesek[i], true) << '\n';
  }
  out << "Relaciosemak:\n";
  for (size_t i = 0; i < t.semak.size(); ++i) {
    out << behuz << 'S' << i + 1 << ' ' << zarojelben(v, t.semak[i]) << '\n';
  }
  out << "Vesztesegmentes (tabla-modszer): " << igen_nem[int(t.vesztesegmentes)] << '\n';
  elveszettet_ir(out, v, t);
}

}  // namespace

void hibas_szoveg(std::ostream& out, const std::string& file, const std::string& reason) {
  out << "Bemenet: " << file << "\nHibas bemenet: " << reason << '\n';
}

void vizsgalat_szoveg(std::ostream& out, const std::string& file, const vizsgalat& v,
                      bool utf8) {
  fejlecet_ir(out, file, v);
  illesztest_ir(out, v, utf8);
  ellenpeldat_ir(out, v);
  megorzest_ir(out, v);
  kulcsokat_ir(out, v);
  fedest_ir(out, v);
  formakat_ir(out, v);
  javitast_ir(out, v);
  out << "\n8. 3NF szintezis\n";
  tervezetet_ir(out, v, v.szintezis, v.keret.szintezis, false);
  out << "\n9. BCNF felbontas\n";
  tervezetet_ir(out, v, v.bcnf, v.keret.bcnf, true);
  if (v.tobbek.bal.empty()) return;
  out << "\n10. 4NF felbontas\n";
  negyediket_ir(out, v);
}
