// The generator's own random numbers: splitmix64, so that a seed gives the
// same exercises on every machine and with every standard library (the
// library's distributions are free to differ, this is not).
#pragma once

#include <cstdint>
#include <vector>

struct veletlen {
  uint64_t allapot = 0;
};

// The next 64 random bits.
uint64_t kovetkezo(veletlen& r);
// A number in 0 .. korlat - 1, each equally likely; korlat > 0.
uint32_t alatta(veletlen& r, uint32_t korlat);
// Whether an event of szamlalo / nevezo chance happens.
bool esely(veletlen& r, uint32_t szamlalo, uint32_t nevezo);
// The numbers 0 .. n - 1 in random order (Fisher-Yates, by alatta).
std::vector<int> permutacio(veletlen& r, int n);
