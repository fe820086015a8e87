#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "chase/chase.h"
#include "chase/state.h"
#include "chase/verdict_state.h"
#include "design/analysis.h"
#include "driver/check_json.h"
#include "driver/check_text.h"
#include "driver/json_output.h"
#include "driver/listing.h"
#include "driver/trace.h"
#include "input/model.h"
#include "input/names.h"
#include "input/reader.h"
#include "support/reference.h"

namespace {

// The reference compares every pair of rows in every pass; past this size a
// run would take too long for a fuzzer.
bool small_enough(const modell& m) {
  return m.relaciok.size() <= 48 && m.fuggosegek.size() <= 256;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  nevkulcs(size, size * 0x9E3779B97F4A7C15ull);  // names placed as in no other run
  modell m;
  std::string hiba;
  if (elemez(m, text, "fuzz", hiba) != 0) return 0;

  std::ostringstream listing;
  kiirat(listing, m);
  const bool check = small_enough(m);
  referencia want;
  referencia_tabla final_table = modell_tabla(m);
  if (check) {
    want = referencia_chase(m);
    if (!want.after.empty()) final_table = want.after.back();
  }
  // The input's size picks the settings, so that a finding reproduces: the
  // cells of a tableau of many rows; keys cut to a few bits (every look-up
  // then meets entries of other keys), half of the time; a budget of
  // nothing, or of a few tables; keys crowded at the first slot.
  hajsza s;
  beallitas settings;
  settings.sejtbajt = int(size % 3) * 2;
  settings.kulcs_bitek = size % 8 < 4 ? int(size % 4) : -1;
  const size_t budgets[] = {0, 0, 1, 400};
  settings.csoport_keret = budgets[size / 8 % 4];
  settings.mag = size % 5 == 0 ? 1 : 0x9E3779B97F4A7C15ull;
  if (elokeszit(s, m, hiba, settings) != 0) std::abort();
  int pass = 0;
  while (!vege(*s)) {
    menet(*s, nullptr);
    if (!ellenoriz(*s).empty()) std::abort();  // the state's invariants, pass by pass
    if (check && (size_t(pass) >= want.after.size() ||
                  modell_tabla(m) != want.after[size_t(pass)]))
      std::abort();
    ++pass;
  }
  const bool lossless = ak(m.tabla);
  kiirat(listing, m);
  if (check && (lossless != want.lossless || pass != want.passes)) std::abort();
  if (check && modell_tabla(m) != final_table) std::abort();
  s.reset();

  // The verdict by the order-free route, without the tableau, its cells kept
  // where they usually are or in the sparse places alone: the passes'.
  {
    modell bare;
    if (elemez(bare, text, "fuzz", hiba, false, false) != 0) std::abort();
    beallitas free = settings;
    free.suruseg = size % 3 == 0 ? 0 : 64;
    iteles d;
    kezd(d, bare, free);
    futtat(d);
    if ((d.oszlopszam > 0 && d.teljes >= 0) != lossless) std::abort();
    if (!iteles_hibaja(d, bare).empty()) std::abort();
  }

  // The trace, twice, with keys placed in the group tables and names in the
  // index in other ways: the same bytes.
  std::ostringstream trace, again;
  for (std::ostringstream* out : {&trace, &again}) {
    if (out == &again) nevkulcs(~size, size);
    beallitas placed;
    placed.mag = out == &trace ? 1 : 0;
    modell read;
    hajsza t;
    if (elemez(read, text, "fuzz", hiba) != 0 || elokeszit(t, read, hiba, placed) != 0)
      std::abort();
    if (nyomkovet(*out, read, *t) != lossless) std::abort();
  }
  if (trace.str() != again.str()) std::abort();

  // The checks, on a fresh read, within small limits: the verdict is the
  // chase's, the model is left as it was, and both writers take any name.
  if (!check) return 0;
  modell judged;
  if (elemez(judged, text, "fuzz", hiba) != 0) std::abort();
  const size_t rows = judged.relaciok.size();
  korlatok limits;
  limits.egyes = limits.ellenpelda = limits.fedes = limits.megorzes = 200000;
  limits.kulcsok = limits.sema = limits.formak = limits.javitas = 200000;
  limits.vetites = limits.vetitesek = limits.szintezis = limits.bcnf = limits.tobb =
      200000;
  vizsgalat v = vizsgalat_kezd(judged, limits);
  if (vizsgal(v) != 0 || v.vesztesegmentes != lossless) std::abort();
  if (judged.relaciok.size() != rows || !hasonlit(judged.tabla, v.vegso)) std::abort();
  std::ostringstream text_out;
  vizsgalat_szoveg(text_out, "fuzz", v, true);
  if (!nlohmann::ordered_json::accept(vizsgalat_json("fuzz", v).dump())) std::abort();

  // Read again with multivalued dependencies: without any the judgement is
  // the same; with some, the chase with them, and both writers agree.
  modell mixed;
  if (elemez(mixed, text, "fuzz", hiba, true) != 0) return 0;
  vizsgalat w = vizsgalat_kezd(mixed, limits);
  if (vizsgal(w) != 0) std::abort();
  if (mixed.tobbek.empty() && w.vesztesegmentes != lossless) std::abort();
  if (w.vesztesegmentes && w.teljes_sor < 0) std::abort();
  std::ostringstream streamed;
  json_ir(streamed, "fuzz", w);
  if (streamed.str() != vizsgalat_json("fuzz", w).dump()) std::abort();
  return 0;
}
