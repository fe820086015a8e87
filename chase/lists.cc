/*
 * Prepares key lists for counting, then turns the counts into offsets for placing.
 */
#include "chase/lists.h"

#include <numeric>

void listakat_kezd(listak& l, size_t kulcsszam) {
  l.kezdet.assign(kulcsszam + 1, 0);
  l.tagok.clear();
  l.hely.clear();
}

void helyet_foglal(listak& l) {
  // Counts 2, 0, 3 stand as 0,2,0,3 and become the starts 0,2,2,5.
  std::partial_sum(l.kezdet.begin(), l.kezdet.end(), l.kezdet.begin());
  l.tagok.resize(l.kezdet.back());
  l.hely.assign(l.kezdet.begin(), l.kezdet.end() - 1);
}
