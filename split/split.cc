/*
 * Checks the records of a split and returns the first problem found as a fixed string, or nullptr.
 * felosztas_hibaja compares the sizes, then has resz_hibaja test each part while fedett collects
 * the columns seen, and last looks for a column no part holds.
 */
#include "split/split.h"

#include <algorithm>

namespace {

bool sorrendben(const std::vector<int32_t>& cs, size_t oszlopszam) {
  for (size_t i = 0; i < cs.size(); ++i) {
    if (cs[i] < 0 || size_t(cs[i]) >= oszlopszam) return false;
    // Strictly rising order also rules out duplicates: {1, 1} fails. An empty list passes.
    if (i && cs[i - 1] >= cs[i]) return false;
  }
  return true;
}

const char* resz_hibaja(const felosztas& f, const resz& r, std::vector<bool>& fedett) {
  const size_t m = f.t.oszlopok.size();
  // This must come before fedett is indexed below, as it proves the columns in range.
  if (r.oszlopok.empty() || !sorrendben(r.oszlopok, m)) return "a resz oszlopai rosszak";
  for (int32_t c : r.oszlopok) fedett[size_t(c)] = true;
  for (uint32_t s : r.sorai)
    if (s >= f.t.sorok) return "sor a tablan kivul";
  for (const reszkulcs& k : r.kulcsok)
    if (!sorrendben(k.oszlopok, m) || !resze(k.oszlopok, r.oszlopok))
      return "kulcs a reszen kivul";
  if (r.elsodleges && (r.kulcsok.empty() || !r.kulcsok[0].tartja || r.kulcsok[0].nullos ||
                       r.kulcsok[0].oszlopok.empty()))
    return "rossz elsodleges kulcs";
  for (const idegen_kulcs& i : r.idegenek) {
    // Self-reference is found by address, so r must be the element of f.reszek itself, not a copy.
    if (i.cel >= f.reszek.size() || &f.reszek[i.cel] == &r) return "rossz idegen kulcs";
    const resz& cel = f.reszek[i.cel];
    bool kulcsa = false;
    for (const reszkulcs& k : cel.kulcsok)
      kulcsa = kulcsa || (k.oszlopok == i.oszlopok && k.tartja && !k.nullos);
    if (!kulcsa || !resze(i.oszlopok, r.oszlopok)) return "rossz idegen kulcs";
  }
  return nullptr;
}

}  // namespace

bool resze(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  // std::includes needs both lists sorted; an empty a is part of any b.
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

const char* felosztas_hibaja(const felosztas& f) {
  const size_t m = f.t.oszlopok.size();
  if (f.tipusok.size() != m || f.nullosak.size() != m) return "tipusok";
  std::vector<bool> fedett(m, false);
  for (const resz& r : f.reszek)
    if (const char* h = resz_hibaja(f, r, fedett)) return h;
  if (std::find(fedett.begin(), fedett.end(), false) != fedett.end())
    return "fedetlen oszlop";
  return nullptr;
}
