#include "design/synthesis.h"

#include <algorithm>
#include <map>

#include "check/keys.h"

namespace {

// One schema per left side of the cover, in the order left sides first
// come: the left side and its right-hand columns.
void csoportok(const szabalyok& fedes, tervezet& out) {
  std::map<std::vector<int32_t>, size_t> group;  // left side -> its step
  for (size_t k = 0; k < darab(fedes); ++k) {
    const std::vector<int32_t> left(bal(fedes, k).begin(), bal(fedes, k).end());
    auto found = group.find(left);
    if (found == group.end()) {
      found = group.emplace(left, out.lepesek.size()).first;
      tervlepes step;
      step.fajta = lepesfajta::csoport;
      step.bal = left;
      out.lepesek.push_back(std::move(step));
    }
    out.lepesek[found->second].jobbak.push_back(fedes.jobb[k]);
  }
  for (tervlepes& step : out.lepesek) {
    std::sort(step.jobbak.begin(), step.jobbak.end());
    step.sema = step.bal;
    step.sema.insert(step.sema.end(), step.jobbak.begin(), step.jobbak.end());
    std::sort(step.sema.begin(), step.sema.end());
    step.sema.erase(std::unique(step.sema.begin(), step.sema.end()), step.sema.end());
    out.semak.push_back(step.sema);
  }
}

// Whether some schema's closure is U, so that it holds a key.
bool van_kulcsa(lezaro& e, const tervezet& out, uint64_t hatar, bool& any) {
  const size_t n = e.oszlopszam;
  halmaz all = ures_halmaz(n), x, z;
  for (size_t c = 0; c < n; ++c) betesz(all, int32_t(c));
  any = false;
  for (const std::vector<int32_t>& s : out.semak) {
    if (e.munka > hatar) return false;
    x = halmazba(s.data(), s.data() + s.size(), n);
    if (lezartja(e, x, z, &all)) {
      any = true;
      break;
    }
  }
  return true;
}

}  // namespace

int szintetizal(const modell& m, lezaro& e, const szabalyok& f, const szabalyok& fedes,
                const std::vector<halmaz>& kulcsok, bool kulcsok_kesz,
                const korlatok& keret, tervezet& out, std::string& hiba) {
  out = tervezet{};
  if (m.oszlopok.empty()) return nem_dontott(out, "nincs attributum", false);
  const uint64_t hatar = e.munka + keret.szintezis;
  csoportok(fedes, out);
  bool any = false;
  if (!van_kulcsa(e, out, hatar, any)) {
    return nem_dontott(out, "a kulcs keresese elerte a korlatot", true);
  }
  if (!any) {
    // The first key by size and columns, which a student finds too; when
    // not all keys are known, which one is first is not either.
    if (!kulcsok_kesz || kulcsok.empty()) {
      return nem_dontott(out, "a kulcsok nem doltek el", false);
    }
    tervlepes step;
    step.fajta = lepesfajta::kulcs;
    step.sema = elemei(kulcsok.front());
    out.semak.push_back(step.sema);
    out.lepesek.push_back(std::move(step));
  }
  if (!tartalmazottak(e, hatar, out.semak, out.lepesek)) {
    return nem_dontott(out, "a semak osszevetese elerte a korlatot", true);
  }
  out.kesz = true;
  return bizonyit(m, e, f, fedes, keret, hatar, out, hiba);
}
