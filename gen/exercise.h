// One exercise as the generator builds it: attributes by number, sets of
// them as bits, the dependencies in file order. Its text is what the
// project's reader reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The most attributes an exercise can have: a set of them is one word.
constexpr int legtobb_attributum = 64;

// X->A with one attribute on the right: bal the bits of X, jobb A's number.
struct fuggoseg {
  uint64_t bal = 0;
  int jobb = 0;
};

struct feladat {
  int attributumok = 0;  // named A, B, ... Z, A1, ... Z1, A2, ...
  std::vector<uint64_t> semak;
  std::vector<fuggoseg> fuggosegek;  // in the order of the file
};

// The name of attribute i: A .. Z, then A1 .. Z1, A2, ...
std::string attributum_nev(int i);
// The exercise as an input file: each sub-schema on a line, its names in
// attribute order; an empty line; each dependency as X->A.
std::string feladat_szoveg(const feladat& f);
// All attributes of f as bits.
uint64_t mind(const feladat& f);
// Whether f is well formed: no dependency trivial or written twice, no
// sub-schema empty, inside another or written twice, and together they hold
// every attribute.
bool ervenyes(const feladat& f);
