#include "discover/csv.h"

#include <algorithm>

#include "discover/names.h"
#include "driver/messages.h"
#include "input/text.h"

namespace {

bool sorvege(char c) {
  return c == '\n' || c == '\r';
}

int hibas(csv_olvaso& o, csv_baj baj, size_t sor, const char* reason, std::string& hiba) {
  o.hely = o.szoveg.size();
  o.baj = baj;
  o.hibas_sor = sor;
  hiba = std::to_string(sor) + ": " + reason;
  return 1;
}

// A quoted field from just after its opening quote: its bytes into o's
// pieces, o.hely after its closing quote. Returns 1 when it is not closed.
int idezett(csv_olvaso& o) {
  const std::string_view text = o.szoveg;
  const size_t eleje = o.hely;
  size_t p = eleje;
  bool karcban = false;
  const size_t karc_eleje = o.karc.size();
  for (;;) {
    const size_t q = text.find('"', p);
    if (q == std::string_view::npos) return 1;
    o.sor += sorveget_szamol(text.substr(p, q - p));
    const bool dupla = q + 1 < text.size() && text[q + 1] == '"';
    if (dupla || karcban) {
      karcban = true;
      o.karc.append(text.data() + p, q - p + (dupla ? 1 : 0));
    }
    if (!dupla) {
      o.hely = q + 1;
      if (karcban) {
        o.darabok.push_back({karc_eleje, o.karc.size() - karc_eleje, true, false});
      } else {
        o.darabok.push_back({eleje, q - eleje, false, false});
      }
      return 0;
    }
    p = q + 2;
  }
}

}  // namespace

void csv_kezd(csv_olvaso& o, std::string_view content, char elvalaszto) {
  o = csv_olvaso{};
  o.szoveg = content;
  o.elvalaszto = elvalaszto;
  if (content.substr(0, 3) == "\xEF\xBB\xBF") o.hely = 3;
}

int csv_rekord(csv_olvaso& o, std::vector<mezo>& fields, bool& van, std::string& hiba) {
  fields.clear();
  o.darabok.clear();
  o.karc.clear();
  const std::string_view text = o.szoveg;
  const size_t n = text.size();
  size_t p = o.hely;
  // Line ends with nothing after them end the text.
  size_t q = p;
  while (q < n && sorvege(text[q])) ++q;
  van = q < n;
  if (!van) {
    o.hely = n;
    return 0;
  }
  const size_t kezdo_sor = o.sor;
  for (;;) {
    if (p < n && text[p] == '"') {
      o.hely = p + 1;
      if (idezett(o) != 0)
        return hibas(o, csv_baj::idezojel, kezdo_sor, _("az idezojel nincs lezarva"),
                     hiba);
      p = o.hely;
      if (p < n && text[p] != o.elvalaszto && !sorvege(text[p])) {
        return hibas(o, csv_baj::zaro_idezojel, o.sor,
                     _("a zaro idezojel utan elvalaszto vagy sorvege kell"), hiba);
      }
    } else {
      const size_t eleje = p;
      while (p < n && text[p] != o.elvalaszto && !sorvege(text[p])) ++p;
      o.darabok.push_back({eleje, p - eleje, false, p == eleje});
    }
    if (p < n && text[p] == o.elvalaszto) {
      ++p;
      continue;
    }
    if (p < n) {
      p += text[p] == '\r' && p + 1 < n && text[p + 1] == '\n' ? 2 : 1;
      ++o.sor;
    }
    break;
  }
  o.hely = p;
  for (const csv_olvaso::darab& d : o.darabok) {
    const std::string_view forras = d.karcban ? std::string_view(o.karc) : text;
    fields.push_back(mezo{forras.substr(d.kezdet, d.hossz), d.null});
  }
  return 0;
}

namespace {

// Fails the reading with hiba, and its parts in reszlet when asked for.
int nem_olvashato(std::string& hiba, std::string szoveg, csv_hiba* reszlet, csv_hiba h) {
  hiba = std::move(szoveg);
  if (reszlet) *reszlet = h;
  return 1;
}

// The header in d.mezok: the column names, checked, and the encoding begun
// with room for a row a line end, so that the codes are not copied as they
// grow.
int fejlecet_olvas(csv_darabos& d, adattabla& t, std::vector<std::string>& atnevezesek,
                   std::string& hiba, csv_hiba* reszlet) {
  for (const mezo& f : d.mezok) t.oszlopok.emplace_back(f.bajtok);
  if (fejlec_ellenoriz(t.oszlopok, d.o.atnevez, atnevezesek, hiba) != 0) {
    csv_hiba h{csv_baj::oszlopszam, 1};
    if (t.oszlopok.size() <= legtobb_oszlop) {
      h.baj = csv_baj::nev;
      h.oszlop = elso_rossz_nev(t.oszlopok, h.nev);
    }
    return nem_olvashato(hiba, d.path + ":1: " + hiba, reszlet, h);
  }
  kodolo_kezd(d.k, t, d.o);
  t.kodok.reserve(std::max<size_t>(1, d.sorvegek + 1) * t.oszlopok.size());
  d.fejlec = true;
  return 0;
}

// A row in d.mezok, which began on line sor: encoded.
int sort_olvas(csv_darabos& d, adattabla& t, size_t sor, std::string& hiba,
               csv_hiba* reszlet) {
  const size_t m = t.oszlopok.size();
  if (d.mezok.size() != m) {
    return nem_olvashato(
        hiba,
        d.path + ":" + std::to_string(sor) + ": " +
            formaz(P_("%zu mezo a fejlec %zu oszlopa helyett",
                      "%zu mezo a fejlec %zu oszlopa helyett", d.mezok.size()),
                   d.mezok.size(), m),
        reszlet, {csv_baj::mezoszam, sor, d.mezok.size()});
  }
  if (kodol(d.k, t, d.mezok, hiba) != 0) {
    return nem_olvashato(hiba, d.path + ":" + std::to_string(sor) + ": " + hiba, reszlet,
                         {csv_baj::tul_sok, sor});
  }
  return 0;
}

// The end of the text: the encoding ended, a table without rows refused.
int vegere_ert(csv_darabos& d, adattabla& t, std::string& hiba, csv_hiba* reszlet) {
  if (!d.fejlec)
    return nem_olvashato(hiba, d.path + _(": ures fajl, nincs fejlec"), reszlet,
                         {csv_baj::ures});
  kodolas_vege(d.k, t);
  if (t.sorok == 0) {
    return nem_olvashato(
        hiba,
        d.path +
            _(": a fejlec utan nincs adatsor (sorok nelkul minden oszlop allando volna)"),
        reszlet, {csv_baj::nincs_sor});
  }
  return 0;
}

}  // namespace

size_t sorveget_szamol(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' ||
        (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++n;
  }
  return n;
}

void csv_darabos_kezd(csv_darabos& d, adattabla& t, const olvasas& o,
                      const std::string& path, size_t sorvegek) {
  t = adattabla{};
  d = csv_darabos{};
  d.path = path;
  d.o = o;
  d.sorvegek = sorvegek;
}

// The records of the text given so far, read from maradek, or from darab
// itself when nothing is left over (a whole text is then never copied). A
// record that reaches the end of the bytes may go on in the next piece: it
// stays, with the line it starts on, until a byte follows it.
int csv_darabot_olvas(csv_darabos& d, adattabla& t, std::string_view darab, bool utolso,
                      std::vector<std::string>& atnevezesek, std::string& hiba,
                      csv_hiba* reszlet) {
  if (!d.maradek.empty()) d.maradek.append(darab.data(), darab.size());
  const std::string_view szoveg = d.maradek.empty() ? darab : std::string_view(d.maradek);
  csv_olvaso be;
  csv_kezd(be, szoveg, d.o.elvalaszto);  // a byte order mark only at the start
  if (d.fejlec) be.hely = 0;
  be.sor = d.sor;
  for (;;) {
    const size_t hely = be.hely, sor = be.sor;
    bool van = false;
    std::string baj;  // set only when the record is not read
    const int rc = csv_rekord(be, d.mezok, van, baj);
    const bool nyitott =
        rc != 0 ? be.baj == csv_baj::idezojel : !van || be.hely >= szoveg.size();
    if (!utolso && nyitott) {
      be.hely = hely;
      be.sor = sor;
      break;
    }
    if (rc != 0)
      return nem_olvashato(hiba, d.path + ":" + baj, reszlet, {be.baj, be.hibas_sor});
    if (!van) return vegere_ert(d, t, hiba, reszlet);
    const int status = d.fejlec ? sort_olvas(d, t, sor, hiba, reszlet)
                                : fejlecet_olvas(d, t, atnevezesek, hiba, reszlet);
    if (status != 0) return status;
  }
  // Before the header nothing is taken: the byte order mark is looked for
  // at the start again.
  const size_t kesz = d.fejlec ? be.hely : 0;
  if (d.maradek.empty()) {
    d.maradek.assign(szoveg.substr(kesz));
  } else {
    d.maradek.erase(0, kesz);
  }
  d.sor = d.fejlec ? be.sor : 1;
  return 0;
}

int csv_beolvas(std::string_view content, const std::string& path, const olvasas& o,
                adattabla& t, std::vector<std::string>& atnevezesek, std::string& hiba,
                csv_hiba* reszlet) {
  csv_darabos d;
  csv_darabos_kezd(d, t, o, path, sorveget_szamol(content));
  return csv_darabot_olvas(d, t, content, true, atnevezesek, hiba, reszlet);
}

bool elvalaszto_olvas(const std::string& text, char& out) {
  if (text == "tab" || text == "\\t") {
    out = '\t';
    return true;
  }
  if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r')
    return false;
  out = text[0];
  return true;
}
