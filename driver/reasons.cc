#include "driver/reasons.h"

#include <cctype>
#include <cstring>

#include "driver/messages.h"

namespace {

// Every fixed text that starts a reason of the libraries below driver/;
// a reason that starts with none of them is written as it is.
const char* const alulrol[] = {
    N_("ismeretlen attributum: "),
    N_("hianyzik a \"->\""),
    N_("nem nyithato meg"),
    N_("konyvtar, nem fajl"),
    N_("olvasasi hiba"),
    N_("nincs attributum"),
    N_("a semak osszevetese elerte a korlatot"),
    N_("az egyenerteku bal oldalak keresese elerte a korlatot"),
    N_("a kulcs keresese elerte a korlatot"),
    N_("a kulcsok nem doltek el"),
    N_("a minimalis fedes nem dolt el"),
    N_("a kibovitett felbontas sem vesztesegmentes"),
};

// Where the reason starts in hiba: after "path: " or "path:line: ", or at
// 0 when hiba does not start with path.
size_t ok_kezdete(const std::string& path, const std::string& hiba) {
  if (path.empty() || hiba.compare(0, path.size(), path) != 0) return 0;
  size_t at = path.size();
  if (at < hiba.size() && hiba[at] == ':') {
    size_t digits = at + 1;
    while (digits < hiba.size() && std::isdigit(static_cast<unsigned char>(hiba[digits])))
      ++digits;
    if (digits > at + 1 && digits < hiba.size() && hiba[digits] == ':') at = digits;
  }
  if (hiba.compare(at, 2, ": ") != 0) return 0;
  return at + 2;
}

}  // namespace

std::string ok_szovege(const std::string& path, const std::string& hiba) {
  if (!forditott()) return hiba;
  const size_t start = ok_kezdete(path, hiba);
  for (const char* fixed : alulrol) {
    const size_t length = std::strlen(fixed);
    if (hiba.compare(start, length, fixed) == 0)
      return hiba.substr(0, start) + _(fixed) + hiba.substr(start + length);
  }
  return hiba;
}
