#include "split/project.h"

#include <algorithm>
#include <cassert>

namespace {

int32_t kod(const adattabla& t, uint32_t r, int32_t c) {
  return t.kodok[size_t(r) * t.oszlopok.size() + size_t(c)];
}

uint64_t hash(const adattabla& t, uint32_t r, const std::vector<int32_t>& oszlopok,
              int bitek) {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (int32_t c : oszlopok) h = kever(h ^ uint64_t(uint32_t(kod(t, r, c))));
  return hash_vag(h, bitek);
}

bool egyenlo(const adattabla& t, uint32_t a, uint32_t b,
             const std::vector<int32_t>& oszlopok) {
  for (int32_t c : oszlopok)
    if (kod(t, a, c) != kod(t, b, c)) return false;
  return true;
}

}  // namespace

std::vector<uint32_t> minden_sor(const adattabla& t) {
  std::vector<uint32_t> out(t.sorok);
  for (size_t r = 0; r < t.sorok; ++r) out[r] = uint32_t(r);
  return out;
}

// Open addressing over at least twice as many slots as rows. A slot holds
// the first row of its group + 1 in its low half (0 while free) and the
// high half of that row's hash in its high half, so that a probe reads a
// row's codes only when the halves agree. The rows go in in batches whose
// slots are fetched ahead: a million rows' slots lie far apart, and the
// wait for each would otherwise come one after another. Under a cut hash
// every high half is 0 and every probe compares the codes.
std::vector<uint32_t> csoportosit(const adattabla& t, const std::vector<uint32_t>& sorok,
                                  const std::vector<int32_t>& oszlopok, int hash_bitek) {
  size_t meret = 16;
  while (meret < 2 * sorok.size()) meret *= 2;
  std::vector<uint64_t> helyek(meret, 0);
  std::vector<uint32_t> out(sorok.size());
  constexpr size_t adag = 16;
  uint64_t hashek[adag];
  for (size_t eleje = 0; eleje < sorok.size(); eleje += adag) {
    const size_t n = std::min(adag, sorok.size() - eleje);
    for (size_t j = 0; j < n; ++j) {
      hashek[j] = hash(t, sorok[eleje + j], oszlopok, hash_bitek);
      __builtin_prefetch(&helyek[hashek[j] & (meret - 1)]);
    }
    for (size_t j = 0; j < n; ++j) {
      const uint32_t r = sorok[eleje + j];
      const uint64_t felso = hashek[j] >> 32;
      for (size_t h = hashek[j] & (meret - 1);; h = (h + 1) & (meret - 1)) {
        const uint64_t hely = helyek[h];
        if (hely == 0) {
          helyek[h] = felso << 32 | (uint64_t(r) + 1);
          out[eleje + j] = r;
          break;
        }
        const uint32_t elso = uint32_t(hely) - 1;
        if (hely >> 32 == felso && egyenlo(t, elso, r, oszlopok)) {
          out[eleje + j] = elso;
          break;
        }
      }
    }
  }
  return out;
}

std::vector<uint32_t> kulonbozok(const adattabla& t, const std::vector<uint32_t>& sorok,
                                 const std::vector<int32_t>& oszlopok, int hash_bitek) {
  const std::vector<uint32_t> elso = csoportosit(t, sorok, oszlopok, hash_bitek);
  std::vector<uint32_t> out;
  for (size_t i = 0; i < sorok.size(); ++i)
    if (elso[i] == sorok[i]) out.push_back(sorok[i]);
  return out;
}

bool megkulonboztet(const adattabla& t, const std::vector<uint32_t>& sorok,
                    const std::vector<int32_t>& oszlopok, uint32_t& sor1, uint32_t& sor2,
                    int hash_bitek) {
  const std::vector<uint32_t> elso = csoportosit(t, sorok, oszlopok, hash_bitek);
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (elso[i] != sorok[i]) {
      sor1 = elso[i];
      sor2 = sorok[i];
      return false;
    }
  }
  return true;
}

bool fugg_tart(const adattabla& t, const std::vector<int32_t>& bal, int32_t jobb,
               uint32_t& sor1, uint32_t& sor2, int hash_bitek) {
  const std::vector<uint32_t> sorok = minden_sor(t);
  const std::vector<uint32_t> elso = csoportosit(t, sorok, bal, hash_bitek);
  for (size_t i = 0; i < sorok.size(); ++i) {
    assert(egyenlo(t, elso[i], sorok[i], bal));
    if (kod(t, elso[i], jobb) != kod(t, sorok[i], jobb)) {
      sor1 = elso[i];
      sor2 = sorok[i];
      return false;
    }
  }
  return true;
}
