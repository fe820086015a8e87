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

// The line ends in text: LF, CR LF and a lone CR count one each.
size_t sorvegek(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' ||
        (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++n;
  }
  return n;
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
    o.sor += sorvegek(text.substr(p, q - p));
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

}  // namespace

int csv_beolvas(std::string_view content, const std::string& path, const olvasas& o,
                adattabla& t, std::vector<std::string>& atnevezesek, std::string& hiba,
                csv_hiba* reszlet) {
  t = adattabla{};
  csv_olvaso be;
  csv_kezd(be, content, o.elvalaszto);
  std::vector<mezo> fields;
  bool van = false;
  if (csv_rekord(be, fields, van, hiba) != 0) {
    return nem_olvashato(hiba, path + ":" + hiba, reszlet, {be.baj, be.hibas_sor});
  }
  if (!van)
    return nem_olvashato(hiba, path + _(": ures fajl, nincs fejlec"), reszlet,
                         {csv_baj::ures});
  for (const mezo& f : fields) t.oszlopok.emplace_back(f.bajtok);
  if (fejlec_ellenoriz(t.oszlopok, o.atnevez, atnevezesek, hiba) != 0) {
    csv_hiba h{csv_baj::oszlopszam, 1};
    if (t.oszlopok.size() <= legtobb_oszlop) {
      h.baj = csv_baj::nev;
      h.oszlop = elso_rossz_nev(t.oszlopok, h.nev);
    }
    return nem_olvashato(hiba, path + ":1: " + hiba, reszlet, h);
  }
  const size_t m = t.oszlopok.size();
  kodolo k;
  kodolo_kezd(k, t, o);
  // Room for a row a line, the most there can be, so that the codes are
  // not copied as they grow.
  t.kodok.reserve(std::max<size_t>(1, sorvegek(content.substr(be.hely)) + 1) * m);
  for (;;) {
    const size_t sor = be.sor;
    if (csv_rekord(be, fields, van, hiba) != 0) {
      return nem_olvashato(hiba, path + ":" + hiba, reszlet, {be.baj, be.hibas_sor});
    }
    if (!van) break;
    if (fields.size() != m) {
      return nem_olvashato(
          hiba,
          path + ":" + std::to_string(sor) + ": " +
              formaz(P_("%zu mezo a fejlec %zu oszlopa helyett",
                        "%zu mezo a fejlec %zu oszlopa helyett", fields.size()),
                     fields.size(), m),
          reszlet, {csv_baj::mezoszam, sor, fields.size()});
    }
    if (kodol(k, t, fields, hiba) != 0) {
      return nem_olvashato(hiba, path + ":" + std::to_string(sor) + ": " + hiba, reszlet,
                           {csv_baj::tul_sok, sor});
    }
  }
  kodolas_vege(k, t);
  if (t.sorok == 0) {
    return nem_olvashato(
        hiba,
        path +
            _(": a fejlec utan nincs adatsor (sorok nelkul minden oszlop allando volna)"),
        reszlet, {csv_baj::nincs_sor});
  }
  return 0;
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
