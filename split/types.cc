/*
 * Picks a column's type by testing the text of its distinct values against two strict forms, each
 * meant to print back byte for byte. Both numeric types start as possible and a value can rule out
 * either. No text passes both tests, since one needs a point and the other refuses it.
 */
#include "split/types.h"

#include <cstdint>

namespace {

bool szamjegy(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool egesz_szoveg(std::string_view text) {
  size_t i = text.size() && text[0] == '-' ? 1 : 0;
  const std::string_view jegyek = text.substr(i);
  if (jegyek.empty() || jegyek.size() > 19) return false;
  for (char c : jegyek)
    if (!szamjegy(c)) return false;
  if (jegyek.size() > 1 && jegyek[0] == '0') return false;
  if (jegyek == "0") return i == 0;  // -0 would come back as 0
  // Equal lengths make the text comparison below a numeric one; shorter numbers always fit.
  if (jegyek.size() < 19) return true;
  // 19 digits: within 9223372036854775807 (or ...808 below zero).
  return jegyek <= (i ? "9223372036854775808" : "9223372036854775807");
}

bool valos_szoveg(std::string_view text) {
  size_t i = text.size() && text[0] == '-' ? 1 : 0;
  const size_t pont = text.find('.');
  if (pont == std::string_view::npos || pont == i || pont + 1 == text.size())
    return false;
  const std::string_view egesz = text.substr(i, pont - i), tort = text.substr(pont + 1);
  for (char c : egesz)
    if (!szamjegy(c)) return false;
  for (char c : tort)
    if (!szamjegy(c)) return false;
  if (egesz.size() > 1 && egesz[0] == '0') return false;
  if (tort.back() == '0') return false;  // 1.50 comes back as 1.5
  // Significant digits, leading zeros of a value below 1 aside.
  size_t elso = 0;
  std::string_view jegyek = egesz == "0" ? tort : text.substr(i);
  if (egesz == "0") {
    while (elso < jegyek.size() && jegyek[elso] == '0') ++elso;
    if (elso > 3) return false;  // below 1e-4 the engines write an exponent
  }
  // 0.00123 has tort 00123 and elso 2, so 3 digits; 12.5 has 2 + 1.
  const size_t jegyszam =
      egesz == "0" ? jegyek.size() - elso : egesz.size() + tort.size();
  return jegyszam <= 15;
}

tipus tipust_kovetkeztet(const szotar& ertekek, bool& nullos) {
  nullos = false;
  bool egesz = true, valos = true, van = false;
  // Value k ends where value k + 1 starts, so kezdet needs one closing offset.
  for (size_t k = 0; k + 1 < ertekek.kezdet.size(); ++k) {
    if (k < ertekek.nullok.size() && ertekek.nullok[k]) {
      nullos = true;
      continue;
    }
    const std::string_view v(ertekek.bajtok.data() + ertekek.kezdet[k],
                             ertekek.kezdet[k + 1] - ertekek.kezdet[k]);
    van = true;
    if (egesz && !egesz_szoveg(v)) egesz = false;
    if (valos && !valos_szoveg(v)) valos = false;
  }
  if (!van) return tipus::szoveg;
  // A column holding both 1 and 2.5 is TEXT: 2.5 fails the first test and 1, having no point, the
  // second.
  return egesz ? tipus::egesz : valos ? tipus::valos : tipus::szoveg;
}
