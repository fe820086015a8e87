// Lists of numbers by key, one after another in one array: what a column is
// in (the rows that hold it, the groups whose left side holds it, ...).
//
// Built as a counting sort is, in two rounds over the same (key, number)
// pairs: every pair is counted (szamol), room is made (helyet_foglal), and
// every pair is placed (elhelyez) in the order it comes. No list grows: all
// of them share one array, allocated once, however many keys there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct listak {
  // List k is tagok[kezdet[k] .. kezdet[k + 1]), in the order placed.
  std::vector<uint32_t> kezdet;
  std::vector<int32_t> tagok;
  std::vector<uint32_t> hely;  // while placing: where list k's next number goes
};

// Empties l for keys 0 .. kulcsszam - 1, ready for counting.
void listakat_kezd(listak& l, size_t kulcsszam);

inline void szamol(listak& l, int32_t key) {
  ++l.kezdet[size_t(key) + 1];
}

// Makes room for what was counted, ready for placing.
void helyet_foglal(listak& l);

inline void elhelyez(listak& l, int32_t key, int32_t number) {
  l.tagok[l.hely[size_t(key)]++] = number;
}
