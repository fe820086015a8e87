/*
 * Turns a finished analysis into one ordered JSON object, or a rejected input into a short one
 * holding the reason. ellenorzes_json runs the analysis and picks between the two; vizsgalat_json
 * converts the column names once and passes them to small builders for the parts of the result.
 * Null stands for a result that was not decided or does not apply, an empty array for a list with
 * nothing in it. Keys come out in the order they are set, so the order of the assignments is part
 * of the output.
 */
#include "driver/check_json.h"

#include "check/counterexample.h"
#include "check/keys.h"
#include "driver/encoding.h"
#include "driver/warnings.h"

using json = nlohmann::ordered_json;

// The builders that take n copy its strings as they are, with no further conversion, so n must
// come from this function.
std::vector<std::string> json_nevei(const modell& m) {
  std::vector<std::string> names;
  names.reserve(m.oszlopok.size());
  for (const std::string& name : m.oszlopok) names.push_back(json_szoveg(name));
  return names;
}

template <typename Json>
Json tabla_json(const tablazat& t) {
  Json out = Json::array();
  for (int32_t j = 0; j < t.sorok; ++j) {
    Json row = Json::array();
    for (int32_t c = 0; c < t.oszlopszam; ++c)
      row.push_back(ertek(oszlop_jelei(t, c)[j]));
    out.push_back(std::move(row));
  }
  return out;
}

// The template's body is not in the header, so the two document types that callers may use are
// instantiated here; a call with a third would fail to link.
template nlohmann::json tabla_json<nlohmann::json>(const tablazat& t);
template nlohmann::ordered_json tabla_json<nlohmann::ordered_json>(const tablazat& t);

template <typename Json>
Json figyelmeztetesek_json(const modell& m) {
  Json out = Json::array();
  for (const figyelmeztetes& f : m.figyelmeztetesek) {
    const bool whole = f.fajta == gyanu::nincs_sema;
    Json w;
    w["line"] = whole ? Json(nullptr) : Json(f.sor);
    w["kind"] = gyanu_neve(f.fajta);
    w["name"] = whole ? Json(nullptr) : Json(json_szoveg(f.nev));
    w["more"] = f.tovabbi;
    out.push_back(std::move(w));
  }
  return out;
}

template nlohmann::json figyelmeztetesek_json<nlohmann::json>(const modell& m);
template nlohmann::ordered_json figyelmeztetesek_json<nlohmann::ordered_json>(
    const modell& m);

json hibas_json(const std::string& file, const std::string& reason, const modell& m) {
  return json{{"file", json_szoveg(file)},
              {"warnings", figyelmeztetesek_json<json>(m)},
              {"error", json_szoveg(reason)}};
}

namespace {

using nevek = std::vector<std::string>;

template <typename Columns>
json nevsor(const nevek& n, const Columns& columns) {
  // Starts as an array, because a default json is null and an empty column list must come out as
  // []. Indexes n unchecked, so each column must be below its size.
  json out = json::array();
  for (int32_t c : columns) out.push_back(n[size_t(c)]);
  return out;
}

json halmazok(const nevek& n, const std::vector<halmaz>& sets) {
  json out = json::array();
  for (const halmaz& h : sets) out.push_back(nevsor(n, elemei(h)));
  return out;
}

json harmas(dontes d) {
  if (d == dontes::nyitott) return nullptr;
  return d == dontes::igen;
}

json fuggoseg(const nevek& n, oszlopsor left, int32_t right) {
  return json{{"left", nevsor(n, left)}, {"right", n[size_t(right)]}};
}

// Dependency k of v.f: {"left", "right", "preserved"}.
json fuggoseg_json(const nevek& n, const vizsgalat& v, size_t k) {
  json d = fuggoseg(n, bal(v.f, k), v.f.jobb[k]);
  d["preserved"] = harmas(v.megorzott[k]);
  return d;
}

// r's projection on sub-schema i of v.semak, as rows of values over its
// columns.
json vetulet_json(const vizsgalat& v, size_t i) {
  json rows = json::array();
  // The entries of vetuletek[i] are row numbers of the final tableau; each such row is cut to the
  // columns of sub-schema i, in that schema's order.
  for (int32_t j : v.vetuletek[i]) {
    json row = json::array();
    for (int32_t c : v.semak[i]) row.push_back(ertek(oszlop_jelei(v.vegso, c)[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The projections of r, and the all-a tuple that their join holds and r
// lacks.
json ellenpelda_json(const vizsgalat& v) {
  if (v.ellenpelda != dontes::igen) return nullptr;
  json projections = json::array();
  for (size_t i = 0; i < v.semak.size(); ++i) projections.push_back(vetulet_json(v, i));
  // ertek(-1) gives the a-symbol, and array_t repeats it for each column: with three columns the
  // missing tuple is a, a, a.
  return json{{"projections", std::move(projections)},
              {"missing", json::array_t(size_t(v.vegso.oszlopszam), ertek(-1))}};
}

json fuggosegek_json(const nevek& n, const vizsgalat& v) {
  json out = json::array();
  for (size_t k = 0; k < darab(v.f); ++k) out.push_back(fuggoseg_json(n, v, k));
  return out;
}

json tobbek_json(const nevek& n, const modell& m) {
  json out = json::array();
  for (const tobb& t : m.tobbek) {
    out.push_back(json{{"left", nevsor(n, oszlophalmaz(tobb_bal(m, t)))},
                       {"right", nevsor(n, oszlophalmaz(tobb_jobb(m, t)))}});
  }
  return out;
}

json primek(const nevek& n, const vizsgalat& v) {
  // With the key search cut short, a prime column might be in no key found yet, so the list is
  // withheld rather than given in part.
  if (!v.kulcsok_kesz) return nullptr;
  return nevsor(n, elemei(prim_oszlopok(v.kulcsok, v.m->oszlopok.size())));
}

json fedes_json(const nevek& n, const vizsgalat& v) {
  if (!v.fedes_kesz) return nullptr;
  json out = json::array();
  for (size_t k = 0; k < darab(v.fedes); ++k) {
    out.push_back(fuggoseg(n, bal(v.fedes, k), v.fedes.jobb[k]));
  }
  return out;
}

// Indexed by the form's number, 1 to 5. Entry 0 stands for undecided and has no text, so users
// must test for 0 before they index.
const char* const forma_nevek[] = {nullptr, "1NF", "2NF", "3NF", "BCNF", "4NF"};

json formak_json(const nevek& n, const vizsgalat& v) {
  json out = json::array();
  for (size_t i = 0; i < v.formak.size(); ++i) {
    const normalforma& nf = v.formak[i];
    json form = nf.forma ? json(forma_nevek[nf.forma]) : json(nullptr);
    json keys = nf.kulcsok_kesz ? halmazok(n, nf.kulcsok) : json(nullptr);
    json violation = nullptr;
    // A violation by a multivalued dependency has a list on the right and is asked for first; one
    // by a functional dependency has a single name there.
    if (nf.forma && nf.tobb_serto) {
      violation = json{{"left", nevsor(n, elemei(nf.serto_bal))},
                       {"right", nevsor(n, elemei(nf.serto_jobbak))}};
    } else if (nf.forma && nf.van_serto) {
      // Kept in a named vector because oszlopsor holds only pointers into it, which must stay
      // valid until fuggoseg has read them.
      const std::vector<int32_t> left = elemei(nf.serto_bal);
      violation =
          fuggoseg(n, oszlopsor{left.data(), left.data() + left.size()}, nf.serto_jobb);
    }
    out.push_back(json{{"form", form},
                       {"keys", keys},
                       {"violation", violation},
                       {"projected", vetites_json(n, v.vetitesek[i])}});
  }
  return out;
}

json javitas_json(const nevek& n, const vizsgalat& v) {
  // Null both when the decomposition is lossless already, with nothing to repair, and when the
  // repair was not worked out to its end.
  if (v.vesztesegmentes || v.javitas != javitas_allapot::kesz) return nullptr;
  json out = json::array();
  for (const std::vector<int32_t>& schema : v.javitas_semak)
    out.push_back(nevsor(n, schema));
  return out;
}

json lepes_json(const nevek& n, const tervlepes& l) {
  switch (l.fajta) {
    case lepesfajta::csoport: {
      json out{{"kind", "group"},
               {"left", nevsor(n, l.bal)},
               {"right", nevsor(n, l.jobbak)},
               {"schema", nevsor(n, l.sema)}};
      if (l.tars_bal.empty()) return out;
      // Groups whose left sides are equivalent to this one's share its
      // schema.
      json merged = json::array();
      for (size_t i = 0; i < l.tars_bal.size(); ++i) {
        merged.push_back(json{{"left", nevsor(n, l.tars_bal[i])},
                              {"right", nevsor(n, l.tars_jobb[i])}});
      }
      out["merged"] = std::move(merged);
      return out;
    }
    case lepesfajta::benne:
      return json{
          {"kind", "inside"}, {"schema", nevsor(n, l.sema)}, {"in", nevsor(n, l.egyik)}};
    case lepesfajta::kulcs:
      return json{{"kind", "key"}, {"schema", nevsor(n, l.sema)}};
    case lepesfajta::marad:
      return json{{"kind", "kept"}};
    case lepesfajta::atmeno:
      return json{{"kind", "implied"},
                  {"left", nevsor(n, l.bal)},
                  {"right", nevsor(n, l.jobbak)}};
    case lepesfajta::egesz:
      return json{{"kind", "whole"}};
    case lepesfajta::vagas:
      break;
  }
  // Reached by vagas, the one case that breaks. Takes the first of jobbak, so that list must not
  // be empty; negyedik_json later replaces the single name by the whole list.
  return json{
      {"kind", "split"},
      {"schema", nevsor(n, l.sema)},
      {"violation",
       fuggoseg(n, oszlopsor{l.bal.data(), l.bal.data() + l.bal.size()}, l.jobbak[0])},
      {"parts", json::array({nevsor(n, l.egyik), nevsor(n, l.masik)})}};
}

}  // namespace

json vetites_json(const nevek& n, const vetites& p) {
  if (!p.kesz) return nullptr;
  json out = json::array();
  for (size_t k = 0; k < darab(p.tagok); ++k) {
    out.push_back(fuggoseg(n, bal(p.tagok, k), p.tagok.jobb[k]));
  }
  return out;
}

json tervezet_json(const nevek& n, const szabalyok& f, const tervezet& t, bool bcnf) {
  if (!t.kesz) return nullptr;
  json schemas = json::array(), forms = json::array(), steps = json::array();
  for (const std::vector<int32_t>& s : t.semak) schemas.push_back(nevsor(n, s));
  for (int form : t.formak)
    forms.push_back(form ? json(forma_nevek[form]) : json(nullptr));
  for (const tervlepes& l : t.lepesek) steps.push_back(lepes_json(n, l));
  json out{{"schemas", std::move(schemas)}, {"lossless", harmas(t.vesztesegmentes)}};
  // The two shapes differ in one key: without bcnf the verdict on preservation goes here, with it
  // the dependencies lost are listed after the forms.
  if (!bcnf) out["preserving"] = harmas(t.megorzo);
  out["forms"] = std::move(forms);
  if (bcnf) {
    json lost = nullptr;
    // Null says that preservation was not decided, [] that nothing was lost. elveszett holds
    // indexes into f, so f must be the rule set the design was made from.
    if (t.megorzo != dontes::nyitott) {
      lost = json::array();
      for (size_t k : t.elveszett) lost.push_back(fuggoseg(n, bal(f, k), f.jobb[k]));
    }
    out["lost"] = std::move(lost);
  }
  out["steps"] = std::move(steps);
  return out;
}

json negyedik_json(const nevek& n, const vizsgalat& v) {
  if (v.tobbek.bal.empty() || !v.negyedik_nf.kesz) return nullptr;
  json out = tervezet_json(n, v.f, v.negyedik_nf, true);
  // A split's witness is X->>Y, its right side a list.
  json& steps = out["steps"];
  // tervezet_json pushes one entry for each step in order, so index i names the same step in both.
  // A split with jobbak C and D first had C alone on the right and now gets the list of both.
  for (size_t i = 0; i < v.negyedik_nf.lepesek.size(); ++i) {
    const tervlepes& l = v.negyedik_nf.lepesek[i];
    if (l.fajta == lepesfajta::vagas)
      steps[i]["violation"]["right"] = nevsor(n, l.jobbak);
  }
  return out;
}

json vizsgalat_json(const std::string& file, const vizsgalat& v) {
  const nevek n = json_nevei(*v.m);
  json schemas = json::array();
  for (const std::vector<int32_t>& schema : v.semak) schemas.push_back(nevsor(n, schema));
  json out{{"file", json_szoveg(file)},
           {"warnings", figyelmeztetesek_json<json>(*v.m)},
           {"attributes", n},
           {"schemas", schemas}};
  out["lossless"] = v.illesztes_kesz ? json(v.vesztesegmentes) : json(nullptr);
  out["passes"] = v.menetek;
  // Rows are counted from 0 inside and from 1 in the output: row 0 is written as 1, and a negative
  // teljes_sor as null.
  out["complete_row"] = v.teljes_sor >= 0 ? json(v.teljes_sor + 1) : json(nullptr);
  out["final_tableau"] = tabla_json<json>(v.vegso);
  out["counterexample"] = ellenpelda_json(v);
  out["dependencies"] = fuggosegek_json(n, v);
  out["mvds"] = tobbek_json(n, *v.m);
  out["preserving"] = harmas(v.megorzo);
  out["keys"] = halmazok(n, v.kulcsok);
  out["keys_complete"] = v.kulcsok_kesz;
  out["prime"] = primek(n, v);
  out["cover"] = fedes_json(n, v);
  out["normal_forms"] = formak_json(n, v);
  out["repair"] = javitas_json(n, v);
  out["synthesis"] = tervezet_json(n, v.f, v.szintezis, false);
  out["bcnf"] = tervezet_json(n, v.f, v.bcnf, true);
  out["fourth_nf"] = negyedik_json(n, v);
  return out;
}

json ellenorzes_json(modell& m, const std::string& file, const korlatok& keret) {
  // v reaches the model by pointer, so m must outlive it; the JSON returned holds its own copies.
  // When vizsgal fails, the error text starts with the file name and the warnings already in m are
  // still reported.
  vizsgalat v = vizsgalat_kezd(m, keret);
  if (vizsgal(v) != 0) return hibas_json(file, file + ": " + v.hiba, m);
  return vizsgalat_json(file, v);
}
