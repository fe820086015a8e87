#include "design/synthesis.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "check/keys.h"

namespace {

// One group per left side of the cover, in the order left sides first come:
// the left side and its right-hand columns.
void csoportok(const szabalyok& fedes, std::vector<tervlepes>& out) {
  std::map<std::vector<int32_t>, size_t> group;  // left side -> its step
  for (size_t k = 0; k < darab(fedes); ++k) {
    const std::vector<int32_t> left(bal(fedes, k).begin(), bal(fedes, k).end());
    auto found = group.find(left);
    if (found == group.end()) {
      found = group.emplace(left, out.size()).first;
      tervlepes step;
      step.fajta = lepesfajta::csoport;
      step.bal = left;
      out.push_back(std::move(step));
    }
    out[found->second].jobbak.push_back(fedes.jobb[k]);
  }
  for (tervlepes& step : out) std::sort(step.jobbak.begin(), step.jobbak.end());
}

// Merges each group into the first group whose left side has the same
// closure (equivalent left sides: X+ = Y+), as Bernstein's synthesis does,
// so that equivalent keys share a schema. Returns false when e's work
// passed hatar.
bool egyenertekuek(lezaro& e, uint64_t hatar, std::vector<tervlepes>& groups) {
  const size_t n = e.oszlopszam;
  std::map<std::vector<uint64_t>, size_t> first;  // closure -> its group
  std::vector<tervlepes> kept;
  halmaz x, z;
  for (tervlepes& step : groups) {
    if (e.munka > hatar) return false;
    x = halmazba(step.bal.data(), step.bal.data() + step.bal.size(), n);
    lezartja(e, x, z);
    const auto found = first.emplace(z.szavak, kept.size());
    if (found.second) {
      kept.push_back(std::move(step));
      continue;
    }
    tervlepes& into = kept[found.first->second];
    into.tars_bal.push_back(std::move(step.bal));
    into.tars_jobb.push_back(std::move(step.jobbak));
  }
  groups = std::move(kept);
  return true;
}

// Bernstein's removal of the dependencies that merging made transitive:
// with J, the equivalences X->Y and Y->X of the left sides merged into one
// group, each member of the cover in turn is dropped when the members not
// dropped, J among them, imply it (so F' u J stays equivalent to F). A
// minimal cover has no such member without J, so nothing is tried without
// a merge. Appends a step for each member dropped; returns false when the
// work passed hatar.
bool atmenok(const lezaro& e, const szabalyok& fedes,
             const std::vector<tervlepes>& groups, uint64_t hatar, uint64_t& munka,
             std::vector<char>& dropped, std::vector<tervlepes>& lepesek) {
  szabalyok g = fedes;
  for (const tervlepes& step : groups) {
    for (const std::vector<int32_t>& other : step.tars_bal) {
      for (int32_t c : other) hozzaad(g, step.bal, c);
      for (int32_t c : step.bal) hozzaad(g, other, c);
    }
  }
  if (darab(g) == darab(fedes)) return true;
  lezaro j = lezarot_epit(g, e.oszlopszam);
  j.munka = munka;
  dropped.assign(darab(fedes), 0);
  halmaz x;
  for (size_t k = 0; k < darab(fedes); ++k) {
    if (j.munka > hatar) return false;
    j.kihagy[k] = 1;
    x = halmazba(bal(fedes, k).begin(), bal(fedes, k).end(), e.oszlopszam);
    if (!meghataroz(j, x, fedes.jobb[k])) {
      j.kihagy[k] = 0;
      continue;
    }
    dropped[k] = 1;
    tervlepes step;
    step.fajta = lepesfajta::atmeno;
    step.bal.assign(bal(fedes, k).begin(), bal(fedes, k).end());
    step.jobbak = {fedes.jobb[k]};
    lepesek.push_back(std::move(step));
  }
  munka = j.munka;
  return true;
}

// Each group's schema: its left sides and their right-hand columns.
void semak(std::vector<tervlepes>& groups, tervezet& out) {
  for (tervlepes& step : groups) {
    step.sema = step.bal;
    step.sema.insert(step.sema.end(), step.jobbak.begin(), step.jobbak.end());
    for (size_t i = 0; i < step.tars_bal.size(); ++i) {
      step.sema.insert(step.sema.end(), step.tars_bal[i].begin(), step.tars_bal[i].end());
      step.sema.insert(step.sema.end(), step.tars_jobb[i].begin(),
                       step.tars_jobb[i].end());
    }
    std::sort(step.sema.begin(), step.sema.end());
    step.sema.erase(std::unique(step.sema.begin(), step.sema.end()), step.sema.end());
    // A left side whose members all went, merged into no other, makes no
    // schema.
    if (step.jobbak.empty() && step.tars_bal.empty()) continue;
    out.semak.push_back(step.sema);
    out.lepesek.push_back(std::move(step));
  }
}

// Takes the members dropped out of the groups' right-hand columns.
void elhagy(const szabalyok& fedes, const std::vector<char>& dropped,
            std::vector<tervlepes>& groups) {
  std::set<std::pair<std::vector<int32_t>, int32_t>> gone;
  for (size_t k = 0; k < dropped.size(); ++k) {
    if (dropped[k])
      gone.emplace(std::vector<int32_t>(bal(fedes, k).begin(), bal(fedes, k).end()),
                   fedes.jobb[k]);
  }
  auto prune = [&](const std::vector<int32_t>& left, std::vector<int32_t>& right) {
    right.erase(std::remove_if(right.begin(), right.end(),
                               [&](int32_t a) {
                                 return gone.count({left, a}) > 0;
                               }),
                right.end());
  };
  for (tervlepes& step : groups) {
    prune(step.bal, step.jobbak);
    for (size_t i = 0; i < step.tars_bal.size(); ++i)
      prune(step.tars_bal[i], step.tars_jobb[i]);
  }
}

// The groups of the synthesis, merged and pruned as Bernstein's synthesis
// does, their steps and schemas into out; closures under the cover alone
// (multivalued dependencies, if any, play no part in the synthesis).
// Returns false when e's work passed hatar.
bool csoportosit(lezaro& e, const szabalyok& fedes, uint64_t hatar, tervezet& out) {
  std::vector<tervlepes> groups;
  std::vector<char> dropped;
  csoportok(fedes, groups);
  lezaro fds = lezarot_epit(fedes, e.oszlopszam);
  fds.munka = e.munka;
  const bool done = egyenertekuek(fds, hatar, groups) &&
                    atmenok(fds, fedes, groups, hatar, fds.munka, dropped, out.lepesek);
  e.munka = fds.munka;
  if (!done) return false;
  elhagy(fedes, dropped, groups);
  semak(groups, out);
  return true;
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
  if (!csoportosit(e, fedes, hatar, out)) {
    return nem_dontott(out, "az egyenerteku bal oldalak keresese elerte a korlatot",
                       true);
  }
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
