/*
 * Decides whether column names can stand in an input file, and replaces those that cannot.
 * nev_baja judges one name alone; the functions taking a whole list add the test for repeats,
 * which needs the names before it. Readers enter through fejlec_ellenoriz, which bounds the column
 * count and then lets nevek_ellenoriz refuse or rename, with biztonsagos supplying the base of
 * each new name.
 */
#include "discover/names.h"

#include <set>

#include "discover/table.h"
#include "driver/encoding.h"
#include "driver/messages.h"
#include "input/text.h"

namespace {

// Takes an unsigned char so that bytes from 0x80 up, negative in a signed char, do not count as
// below 0x20.
bool vezerlo(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}
bool ures_karakter(char c) {
  return c == ' ' || c == '\t';
}

// name with its bad bytes made "_" and its end blanks dropped; empty when
// nothing is left.
std::string biztonsagos(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // Only the "-" of an arrow is replaced: "a->b" becomes "a_>b", while "a-b" stays.
    const bool nyil = c == '-' && i + 1 < name.size() && name[i + 1] == '>';
    out += c == ',' || vezerlo(c) || nyil ? '_' : c;
  }
  while (!out.empty() && ures_karakter(out.back())) out.pop_back();
  size_t eleje = 0;
  while (eleje < out.size() && ures_karakter(out[eleje])) ++eleje;
  out.erase(0, eleje);
  // Done after the trimming, which can bring a ">" to the front: " >x" becomes ">x", then "_>x".
  if (!out.empty() && out[0] == '>') out.insert(0, "_");
  return out;
}

}  // namespace

// The first fault found wins. A tab is a control byte, so even at an end it gives vezerlo.
nevbaj nev_baja(std::string_view name) {
  if (name.empty()) return nevbaj::ures;
  for (char c : name) {
    if (c == ',') return nevbaj::vesszo;
    if (vezerlo(c)) return nevbaj::vezerlo;
  }
  if (name.find("->") != std::string_view::npos) return nevbaj::nyil;
  if (ures_karakter(name.front()) || ures_karakter(name.back()))
    return nevbaj::szelen_ures;
  if (name.front() == '>') return nevbaj::kacsacsor;
  return nevbaj::jo;
}

const char* nev_hibaja(std::string_view name) {
  switch (nev_baja(name)) {
    case nevbaj::jo:
      break;
    case nevbaj::ures:
      return _("ures");
    case nevbaj::vesszo:
      return _("vesszot tartalmaz");
    case nevbaj::vezerlo:
      return _("vezerlo bajtot tartalmaz");
    case nevbaj::nyil:
      return _("\"->\"-t tartalmaz");
    case nevbaj::szelen_ures:
      return _("szokozzel vagy tabulatorral kezdodik vagy vegzodik");
    case nevbaj::kacsacsor:
      return _("\">\"-lel kezdodik");
    case nevbaj::ismetelt:
      return _("egy korabbi oszlop neve is");
  }
  return nullptr;
}

size_t elso_rossz_nev(const std::vector<std::string>& names, nevbaj& baj) {
  std::set<std::string> eddigi;
  for (size_t i = 0; i < names.size(); ++i) {
    baj = nev_baja(names[i]);
    // Only a name good in itself is inserted, so a repeat is reported at its later column.
    if (baj == nevbaj::jo && !eddigi.insert(names[i]).second) baj = nevbaj::ismetelt;
    if (baj != nevbaj::jo) return i;
  }
  baj = nevbaj::jo;
  return names.size();
}

std::string nev_idezet(std::string_view name) {
  static const char hex[] = "0123456789ABCDEF";
  const bool utf8 = utf8_e(name);
  std::string out = "\"";
  for (size_t i = 0; i < name.size() && i < 40; ++i) {
    const unsigned char c = name[i];
    // Bytes from 0x80 up are shown as they are only if the whole name is UTF-8; a quote turns into
    // \x22.
    if (!vezerlo(c) && c != '"' && c != '\\' && (c < 0x80 || utf8)) {
      out += char(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  out += name.size() > 40 ? "\"..." : "\"";
  return out;
}

int nevek_ellenoriz(std::vector<std::string>& names, bool atnevez,
                    std::vector<std::string>& atnevezesek, std::string& hiba) {
  std::set<std::string> eddigi;
  // eddigi holds the final names of the columns done, mind the names of all columns as given plus
  // the new ones.
  std::set<std::string> mind(names.begin(), names.end());
  for (size_t i = 0; i < names.size(); ++i) {
    const char* baj = nev_hibaja(names[i]);
    const bool ismetelt = !baj && eddigi.count(names[i]) > 0;
    if (ismetelt) baj = _("egy korabbi oszlop neve is");
    if (baj && !atnevez) {
      hiba = formaz(_("a(z) %zu. oszlop neve (%s) nem hasznalhato: %s"), i + 1,
                    nev_idezet(names[i]).c_str(), baj);
      return 1;
    }
    if (baj) {
      std::string alap = biztonsagos(names[i]);
      if (alap.empty()) alap = "oszlop" + std::to_string(i + 1);
      std::string uj = alap;
      // A new name must also avoid names further on, or a good later column would become a repeat:
      // in a, a, a_2 the second turns into a_3 and the third keeps its name.
      for (int k = 2; eddigi.count(uj) > 0 || (uj != names[i] && mind.count(uj) > 0); ++k)
        uj = alap + "_" + std::to_string(k);
      atnevezesek.push_back(formaz(_("%zu. oszlop: %s -> %s"), i + 1,
                                   nev_idezet(names[i]).c_str(), nev_idezet(uj).c_str()));
      names[i] = uj;
      mind.insert(uj);
    }
    eddigi.insert(names[i]);
  }
  return 0;
}

int fejlec_ellenoriz(std::vector<std::string>& names, bool atnevez,
                     std::vector<std::string>& atnevezesek, std::string& hiba) {
  // Exactly legtobb_oszlop columns still pass.
  if (names.size() > legtobb_oszlop) {
    hiba =
        formaz(_("tul sok oszlop: %zu (legfeljebb %zu)"), names.size(), legtobb_oszlop);
    return 1;
  }
  return nevek_ellenoriz(names, atnevez, atnevezesek, hiba);
}
