/*
 * Turns a table's columns and a text of dependencies into the parts the table is to be split into,
 * each with its candidate keys. The dependencies are read once by themselves, then again in a
 * model whose single sub-schema is the whole table; the analysis of that model supplies the
 * design, unless the caller gives the schemas, and the closure engine for the keys. The models
 * number their columns differently from the table, so columns are matched by name and translated
 * to table positions before they leave. The dependencies and their cover go out translated
 * likewise, to be tested on the rows.
 */
#include "split/design_of.h"

#include <algorithm>
#include <cassert>

#include "check/bitset.h"
#include "check/closure.h"
#include "check/rules.h"
#include "design/analysis.h"
#include "driver/messages.h"
#include "driver/reasons.h"
#include "input/reader.h"
#include "input/text.h"

namespace {

// The widest part whose keys are listed set by set; a wider one gets itself.
constexpr size_t legszelesebb = 20;

// A linear search by exact name; -1 marks a missing column, which must be tested for before the
// result is used as an index.
int32_t oszlopa(const std::vector<std::string>& oszlopok, const std::string& name) {
  for (size_t c = 0; c < oszlopok.size(); ++c)
    if (oszlopok[c] == name) return int32_t(c);
  return -1;
}

std::string nevsor(const modell& m, oszlopsor cs) {
  std::string out;
  for (int32_t c : cs) {
    if (!out.empty()) out += ',';
    out += m.oszlopok[size_t(c)];
  }
  return out;
}

// The model to design from: every column of the table in one sub-schema,
// and the dependencies of d. Returns 0, or 1 with hiba naming a column of
// d that the table lacks.
int tervmodell(const std::vector<std::string>& oszlopok, const modell& d,
               const std::string& nev, modell& out, std::string& hiba) {
  // Checked before the text is built, so that the message names the missing column as absent from
  // the table rather than from a sub-schema.
  for (const std::string& n : d.oszlopok) {
    if (oszlopa(oszlopok, n) < 0) {
      hiba = formaz(_("%s: a(z) %s oszlop nincs a tablaban"), nev.c_str(),
                    idezet(n).c_str());
      return 1;
    }
  }
  std::string text;
  // Columns a, b, c with a->b become "a,b,c", an empty line and "a->b": the layout elemez reads,
  // where the empty line ends the sub-schemas.
  for (size_t c = 0; c < oszlopok.size(); ++c) text += (c ? "," : "") + oszlopok[c];
  text += "\n\n";
  for (const fugg& g : d.fuggosegek)
    text += nevsor(d, bal(d, g)) + "->" + d.oszlopok[size_t(g.jobb)] + "\n";
  for (const tobb& t : d.tobbek)
    text += nevsor(d, tobb_bal(d, t)) + "->>" + nevsor(d, tobb_jobb(d, t)) + "\n";
  return elemez(out, text, nev, hiba, true) == 0 ? 0 : 1;
}

// The sub-schemas: of the design asked for, or of the schemas' file, as
// columns of um.
int semakat_valaszt(const vizsgalat& v, const modell& um, const tervkeres& k,
                    std::vector<std::vector<int32_t>>& semak,
                    std::vector<std::string>& megj, std::string& hiba) {
  if (!k.semak.empty()) {
    modell sm;
    // Only 1 stops here. A result of 2 means that a dependency names an unknown attribute, yet the
    // rows are read in full, and nothing but the rows is used from this text.
    if (elemez(sm, k.semak, k.semak_nev, hiba, true) == 1) return 1;
    for (const std::vector<int32_t>& sor : sm.relaciok) {
      std::vector<int32_t> sema;
      for (int32_t c : sor) {
        const int32_t u = oszlopa(um.oszlopok, sm.oszlopok[size_t(c)]);
        if (u < 0) {
          hiba = formaz(_("%s: a(z) %s oszlop nincs a tablaban"), k.semak_nev.c_str(),
                        idezet(sm.oszlopok[size_t(c)]).c_str());
          return 1;
        }
        // A column named twice in a row is kept once, at its first place.
        if (std::find(sema.begin(), sema.end(), u) == sema.end()) sema.push_back(u);
      }
      semak.push_back(sema);
    }
    return 0;
  }
  // BCNF is the design for every forma other than "3nf" and "4nf", and for "4nf" too when there is
  // no multivalued dependency; the caller then gets a note saying so.
  const tervezet* t = &v.bcnf;
  if (k.forma == "3nf") t = &v.szintezis;
  if (k.forma == "4nf") {
    if (v.tobbek.bal.empty())
      megj.push_back(N_("nincs tobberteku fuggoseg: a 4NF terv a BCNF terv"));
    else
      t = &v.negyedik_nf;
  }
  // Only the chosen design has to be finished; another one left undecided does not matter.
  if (!t->kesz) {
    hiba = formaz(_("a(z) %s terv nem dontheto el: %s"), k.forma.c_str(),
                  ok_szovege("", t->miert).c_str());
    return 1;
  }
  semak = t->semak;
  return 0;
}

// The keys of sema (columns of e's model) under e: minimal sets whose
// closure holds sema, by size then columns; sema itself when it is too
// wide to list its subsets.
std::vector<std::vector<int32_t>> sema_kulcsai(lezaro& e,
                                               const std::vector<int32_t>& sema,
                                               size_t oszlopszam) {
  std::vector<std::vector<int32_t>> out;
  // A sub-schema of 20 columns already has 2^20, about a million, subsets, so a wider one takes
  // all its columns as its one key.
  if (sema.size() > legszelesebb) return {sema};
  const halmaz cel = halmazba(sema.data(), sema.data() + sema.size(), oszlopszam);
  std::vector<halmaz> talalt;
  // Size 0 comes first: the empty set is a key when the dependencies fix every column of sema
  // without any given value.
  for (size_t meret = 0; meret <= sema.size(); ++meret) {
    std::vector<bool> valaszt(sema.size(), false);
    // Starting with the true flags in front, the greatest order, prev_permutation visits each
    // choice once: for 2 of 3 columns 110, 101, 011.
    std::fill(valaszt.begin(), valaszt.begin() + long(meret), true);
    do {
      std::vector<int32_t> x;
      for (size_t i = 0; i < sema.size(); ++i)
        if (valaszt[i]) x.push_back(sema[i]);
      const halmaz hx = halmazba(x.data(), x.data() + x.size(), oszlopszam);
      bool bovebb = false;
      // Sizes grow, so a set holding a key already found is not minimal. For A, B, C with A->B and
      // B->C, {A} is found at size 1; {A,B} and {A,C} are then skipped, {B,C} fails, and {A} stays
      // the only key.
      for (const halmaz& k : talalt) bovebb = bovebb || resze(k, hx);
      halmaz z = ures_halmaz(oszlopszam);
      if (!bovebb && lezartja(e, hx, z, &cel)) {
        talalt.push_back(hx);
        out.push_back(x);
      }
    } while (std::prev_permutation(valaszt.begin(), valaszt.end()));
  }
  return out;
}

std::vector<int32_t> tablaba(const std::vector<int32_t>& cs,
                             const std::vector<int32_t>& terkep) {
  std::vector<int32_t> out;
  for (int32_t c : cs) out.push_back(terkep[size_t(c)]);
  // Translation can upset the order, and column lists are later compared as whole vectors, so
  // equal sets must come out equal.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// A text that elemez refuses counts as having no dependency, and the reason is dropped;
// multivalued dependencies count as well.
bool van_fuggosege(const std::string& text, const std::string& nev) {
  modell m;
  std::string hiba;
  return elemez(m, text, nev, hiba, true) == 0 &&
         (!m.fuggosegek.empty() || !m.tobbek.empty());
}

// Needs f.t.oszlopok and f.nev set, and replaces f.reszek. Returns 0, or 1 with hiba set; after a
// failure f.reszek may already hold the new parts, while the two dependency lists are filled only
// on success.
int reszeket_tervez(felosztas& f, const tervkeres& k, std::vector<sertes>& tfuggosegek,
                    std::vector<sertes>& fedes, std::vector<std::string>& megjegyzesek,
                    std::string& hiba) {
  modell d, um;
  // Unlike in the schemas' text, a dependency naming an attribute outside the sub-schemas is an
  // error here.
  if (elemez(d, k.fuggosegek, k.fuggosegek_nev, hiba, true) != 0) return 1;
  if (tervmodell(f.t.oszlopok, d, k.fuggosegek_nev, um, hiba) != 0) return 1;
  vizsgalat v = vizsgalat_kezd(um);
  if (vizsgal(v) != 0) {
    hiba = v.hiba;
    return 1;
  }
  std::vector<std::vector<int32_t>> semak;
  if (semakat_valaszt(v, um, k, semak, megjegyzesek, hiba) != 0) return 1;
  // um's columns are sorted; the table's are in its order.
  std::vector<int32_t> terkep;
  // For table columns C, A, B, um holds A, B, C and terkep is 1, 2, 0: indexed by um's column, it
  // gives the table's.
  for (const std::string& n : um.oszlopok) terkep.push_back(oszlopa(f.t.oszlopok, n));
  std::vector<bool> fedett(f.t.oszlopok.size(), false);
  f.reszek.clear();
  for (const std::vector<int32_t>& sema : semak) {
    resz r;
    r.nev = f.nev + "_" + std::to_string(f.reszek.size() + 1);
    r.oszlopok = tablaba(sema, terkep);
    for (const std::vector<int32_t>& kulcs :
         sema_kulcsai(v.motor, sema, um.oszlopok.size())) {
      reszkulcs rk;
      rk.oszlopok = tablaba(kulcs, terkep);
      r.kulcsok.push_back(rk);
    }
    // By size, then by the table's order of columns.
    std::stable_sort(r.kulcsok.begin(), r.kulcsok.end(),
                     [](const reszkulcs& a, const reszkulcs& b) {
                       return a.oszlopok.size() != b.oszlopok.size()
                                  ? a.oszlopok.size() < b.oszlopok.size()
                                  : a.oszlopok < b.oszlopok;
                     });
    for (int32_t c : r.oszlopok) fedett[size_t(c)] = true;
    f.reszek.push_back(std::move(r));
  }
  // A column in no part would vanish from the split tables, so schemas that leave one out are
  // refused.
  for (size_t c = 0; c < fedett.size(); ++c) {
    if (!fedett[c]) {
      hiba = formaz(_("%s: a(z) %s oszlop egyik semaban sincs"), k.semak_nev.c_str(),
                    idezet(f.t.oszlopok[c]).c_str());
      return 1;
    }
  }
  // Only the ordinary dependencies are handed on; the multivalued ones have served the design and
  // are not in this list.
  tfuggosegek.clear();
  for (const fugg& g : um.fuggosegek) {
    sertes s;
    const oszlopsor b = bal(um, g);
    s.bal = tablaba(std::vector<int32_t>(b.begin(), b.end()), terkep);
    s.jobb = terkep[size_t(g.jobb)];
    tfuggosegek.push_back(s);
  }
  fedes.clear();
  // Without a finished cover fedes stays empty, which adatokra takes as a sign to test the full
  // list directly.
  for (size_t i = 0; v.fedes_kesz && i < darab(v.fedes); ++i) {
    sertes s;
    const oszlopsor b = bal(v.fedes, i);
    s.bal = tablaba(std::vector<int32_t>(b.begin(), b.end()), terkep);
    s.jobb = terkep[size_t(v.fedes.jobb[i])];
    fedes.push_back(s);
  }
  return 0;
}
