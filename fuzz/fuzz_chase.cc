#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "chase/chase.h"
#include "chase/listing.h"
#include "chase/state.h"
#include "driver/trace.h"
#include "input/model.h"
#include "input/reader.h"
#include "support/reference.h"

namespace {

// The reference compares every pair of rows in every pass; past this size a
// run would take too long for a fuzzer.
bool small_enough() {
  return relaciok.size() <= 48 && fuggosegek.size() <= 256;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  urit();
  if (elemez(text, "fuzz") != 0) return 0;

  std::ostringstream listing;
  kiirat(listing);
  const bool check = small_enough();
  referencia want;
  referencia_tabla final_table = modell_tabla();
  if (check) {
    want = referencia_chase();
    if (!want.after.empty()) final_table = want.after.back();
  }
  hajsza s;
  if (elokeszit(s) != 0) std::abort();
  int pass = 0;
  while (!vege(*s)) {
    menet(*s, nullptr);
    if (!ellenoriz(*s).empty()) std::abort();  // the state's invariants, pass by pass
    if (check &&
        (size_t(pass) >= want.after.size() || modell_tabla() != want.after[size_t(pass)]))
      std::abort();
    ++pass;
  }
  const bool lossless = ak();
  kiirat(listing);
  if (check && (lossless != want.lossless || pass != want.passes)) std::abort();
  if (check && modell_tabla() != final_table) std::abort();

  urit();
  if (elemez(text, "fuzz") != 0 || elokeszit(s) != 0) std::abort();
  std::ostringstream trace;
  if (nyomkovet(trace, *s) != lossless) std::abort();
  return 0;
}
