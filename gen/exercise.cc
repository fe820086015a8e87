/*
 * Writes an exercise as input text and tests whether it is well formed. Bit i of a word stands for
 * attribute i, so nevsor turns sets into names by walking the bits, and ervenyes compares sets
 * with masks against the full set from mind.
 */
#include "gen/exercise.h"

namespace {

// The names of the bits of s, comma-separated, in attribute order.
std::string nevsor(uint64_t s) {
  std::string text;
  for (int i = 0; i < legtobb_attributum; ++i) {
    if ((s >> i & 1) == 0) continue;
    if (!text.empty()) text += ',';
    text += attributum_nev(i);
  }
  return text;
}

}  // namespace

std::string attributum_nev(int i) {
  // For i = 27, 27 % 26 = 1 gives B and 27 / 26 = 1 gives the suffix, so B1.
  std::string name(1, char('A' + i % 26));
  if (i >= 26) name += std::to_string(i / 26);
  return name;
}

std::string feladat_szoveg(const feladat& f) {
  std::string text;
  for (uint64_t s : f.semak) text += nevsor(s) + '\n';
  text += '\n';
  for (const fuggoseg& d : f.fuggosegek) {
    text += nevsor(d.bal) + "->" + attributum_nev(d.jobb) + '\n';
  }
  return text;
}

uint64_t mind(const feladat& f) {
  // Shifting a 64-bit word by 64 is undefined, so the full set is written out separately.
  return f.attributumok >= 64 ? ~uint64_t(0) : (uint64_t(1) << f.attributumok) - 1;
}

bool ervenyes(const feladat& f) {
  const uint64_t all = mind(f);
  uint64_t unio = 0;
  for (size_t i = 0; i < f.semak.size(); ++i) {
    const uint64_t s = f.semak[i];
    if (s == 0 || (s & ~all) != 0) return false;
    for (size_t j = 0; j < f.semak.size(); ++j) {
      if (i != j && (s & f.semak[j]) == s) return false;  // inside, or the same
    }
    unio |= s;
  }
  if (unio != all) return false;
  for (size_t i = 0; i < f.fuggosegek.size(); ++i) {
    const fuggoseg& d = f.fuggosegek[i];
    // The range of jobb is tested before it serves as a shift count.
    if (d.bal == 0 || (d.bal & ~all) != 0 || d.jobb < 0 || d.jobb >= f.attributumok ||
        (d.bal >> d.jobb & 1) != 0) {
      return false;
    }
    for (size_t j = 0; j < i; ++j) {
      if (f.fuggosegek[j].bal == d.bal && f.fuggosegek[j].jobb == d.jobb) return false;
    }
  }
  return true;
}
