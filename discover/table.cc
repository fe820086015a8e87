/*
 * Turns rows of fields into integer codes, one dictionary per column. Between kodolo_kezd and
 * kodolas_vege, kodol looks each value up by hash in its column's slots, compares the bytes, and
 * gives a new value the next free code. The codes go straight to the table, while the dictionaries
 * stay in the encoder until the end, when they are moved to the table or dropped.
 */
#include "discover/table.h"

#include <cstring>
#include <limits>

#include "driver/messages.h"
#include "input/text.h"

namespace {

// Slots hold code + 1 in an int32_t, so the highest code, 2^31 - 2, still fits.
const int32_t legtobb = std::numeric_limits<int32_t>::max();

// The hash a dictionary keeps of a value, cut to the test setting's bits.
uint32_t vagott_hash(const kodolo& k, std::string_view bajtok) {
  uint64_t h = bajt_hash(bajtok);
#ifdef LOSSLESS_KEY_BITS
  h &= (uint64_t(1) << LOSSLESS_KEY_BITS) - 1;
#endif
  // The test keeps the shift below 64, where it would be undefined. Fewer bits only make more
  // collisions: 4 bits leave 16 hashes, and lookups still compare the bytes.
  if (k.hash_bitek < 64) h &= (uint64_t(1) << k.hash_bitek) - 1;
  return uint32_t(h ^ (h >> 32));
}

// The view is into s.bajtok, so it must not be kept across uj_kod, whose append may move the
// bytes.
std::string_view erteke(const szotar& s, int32_t kod) {
  return std::string_view(s.bajtok).substr(s.kezdet[kod],
                                           s.kezdet[kod + 1] - s.kezdet[kod]);
}

// Doubles a column's slots, placing every code of a value (not of null)
// again by its hash.
void novel(const kodolo& k, std::vector<int32_t>& helyek, const szotar& s) {
  // The size stays a power of two (16, 32, 64, ...), which masking with size - 1 relies on.
  std::vector<int32_t> uj(helyek.empty() ? 16 : 2 * helyek.size(), 0);
  const size_t maszk = uj.size() - 1;
  for (size_t kod = 0; kod < s.nullok.size(); ++kod) {
    if (s.nullok[kod]) continue;
    size_t i = vagott_hash(k, erteke(s, int32_t(kod))) & maszk;
    while (uj[i] != 0) i = (i + 1) & maszk;
    uj[i] = int32_t(kod + 1);
  }
  helyek.swap(uj);
}

// A new code for a value of column c, null or bytes.
int32_t uj_kod(kodolo& k, size_t c, mezo m) {
  szotar& s = k.szotarak[c];
  const int32_t kod = int32_t(s.nullok.size());
  s.bajtok.append(m.bajtok.data(), m.bajtok.size());
  // Each end is the next start: "ab" then "c" give kezdet 0, 2, 3. A null adds no bytes, so only
  // nullok tells it from an empty string.
  s.kezdet.push_back(s.bajtok.size());
  s.nullok.push_back(m.null ? 1 : 0);
  if (!m.null) ++k.ertekek[c];
  return kod;
}

// The code of a non-null value of column c: looked up by hash, the bytes
// compared in full, so that a hash shared by two values only costs a probe.
int32_t ertek_kodja(kodolo& k, size_t c, std::string_view bajtok) {
  // Growing comes before the probe, which needs a free slot to end on. Of 16 slots 11 can be taken
  // (110 <= 112); the next lookup doubles them, even for a known value.
  std::vector<int32_t>& helyek = k.helyek[c];
  // At most 7 slots in 10 taken.
  if (10 * (k.ertekek[c] + 1) > 7 * helyek.size()) novel(k, helyek, k.szotarak[c]);
  const uint32_t hash = vagott_hash(k, bajtok);
  const size_t maszk = helyek.size() - 1;
  const szotar& s = k.szotarak[c];
  for (size_t i = hash & maszk;; i = (i + 1) & maszk) {
    const int32_t kod = helyek[i] - 1;
    if (kod < 0) {
      helyek[i] = uj_kod(k, c, mezo{bajtok, false}) + 1;
      return helyek[i] - 1;
    }
    if (erteke(s, kod) == bajtok) return kod;
  }
}

}  // namespace

uint64_t hash_vag(uint64_t h, int bitek) {
#ifdef LOSSLESS_KEY_BITS
  if (bitek > LOSSLESS_KEY_BITS) bitek = LOSSLESS_KEY_BITS;
#endif
  return bitek < 64 ? h & ((uint64_t(1) << bitek) - 1) : h;
}

uint64_t bajt_hash(std::string_view bajtok) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ bajtok.size();
  size_t i = 0;
  for (; i + 8 <= bajtok.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, bajtok.data() + i, 8);
    h = kever(h ^ w);
  }
  // The last 0 to 7 bytes, zero-filled; their number goes into the top bits. 11 bytes make one
  // full word and a tail of 3.
  uint64_t w = 0;
  std::memcpy(&w, bajtok.data() + i, bajtok.size() - i);
  return kever(h ^ w ^ (uint64_t(bajtok.size() - i) << 59));
}

// Works only after kodolas_vege has moved the dictionaries to t; the bytes returned belong to t.
mezo mezoje(const adattabla& t, size_t r, size_t c) {
  const szotar& s = t.szotarak[c];
  const int32_t kod = t.kodok[r * t.oszlopok.size() + c];
  if (s.nullok[kod]) return mezo{{}, true};
  return mezo{erteke(s, kod), false};
}

void kodolo_kezd(kodolo& k, adattabla& t, const olvasas& o) {
  const size_t m = t.oszlopok.size();
  // Set by the caller beforehand, so it has to survive the reset.
  const int bitek = k.hash_bitek;
  k = kodolo{};
  k.hash_bitek = bitek;
  k.null_kulon = o.null_kulon;
  k.ertekekkel = o.ertekekkel;
  k.szotarak.assign(m, szotar{});
  k.helyek.assign(m, {});
  k.ertekek.assign(m, 0);
  k.null_kod.assign(m, -1);
  t.sorok = 0;
  t.kodok.clear();
  t.ertekszam.assign(m, 0);
  t.szotarak.clear();
}

int kodol(kodolo& k, adattabla& t, const std::vector<mezo>& sor, std::string& hiba) {
  const size_t m = t.oszlopok.size();
  if (t.sorok >= size_t(legtobb)) {
    hiba = formaz(_("tul sok sor: legfeljebb %d"), int(legtobb - 1));
    return 1;
  }
  // All columns are checked before any cell is stored, so a refused row leaves no partial row in
  // t.kodok.
  for (size_t c = 0; c < m; ++c) {
    if (k.szotarak[c].nullok.size() >= size_t(legtobb)) {
      hiba =
          formaz(_("tul sok kulonbozo ertek egy oszlopban: %s"), t.oszlopok[c].c_str());
      return 1;
    }
  }
  for (size_t c = 0; c < m; ++c) {
    const mezo& f = sor[c];
    int32_t kod;
    if (!f.null) {
      kod = ertek_kodja(k, c, f.bajtok);
    } else if (k.null_kulon) {
      kod = uj_kod(k, c, f);
    } else {
      // Null gets its code when first met, in line with the values: x, null, y, null become 0, 1,
      // 2, 1.
      if (k.null_kod[c] < 0) k.null_kod[c] = uj_kod(k, c, f);
      kod = k.null_kod[c];
    }
    t.kodok.push_back(kod);
  }
  ++t.sorok;
  return 0;
}

void kodolas_vege(kodolo& k, adattabla& t) {
  const size_t m = t.oszlopok.size();
  t.ertekszam.assign(m, 0);
  // Counted before the dictionaries are moved away; the codes of nulls count too.
  for (size_t c = 0; c < m; ++c) t.ertekszam[c] = int32_t(k.szotarak[c].nullok.size());
  if (k.ertekekkel) {
    t.szotarak = std::move(k.szotarak);
    for (szotar& s : t.szotarak) {
      s.bajtok.shrink_to_fit();
      s.kezdet.shrink_to_fit();
      s.nullok.shrink_to_fit();
    }
  }
  const int bitek = k.hash_bitek;
  k = kodolo{};
  k.hash_bitek = bitek;
}
