// The search for a set of exercises that meets an order: each candidate is
// judged by the real chase and checks (mer), and changed a step at a time
// towards what the order asks, within a fixed budget of judgements.
#pragma once

#include <string>
#include <vector>

#include "gen/exercise.h"
#include "gen/judge.h"
#include "gen/order.h"

// One exercise found: its text and what the checks said of it.
struct talalat {
  feladat f;
  std::string szoveg;
  meres e;
};

// Judgements the search may spend on one exercise before it gives up.
constexpr int keret_feladatonkent = 6000;

// Finds r.darab distinct exercises that meet r, from the seed r.mag, the
// same ones on every machine. Returns 0, or 1 with hiba set to why the
// order cannot be met (within the budget, or at all).
int general(const rendeles& r, std::vector<talalat>& ki, std::string& hiba);
// The name of exercise i (from 0) of a set of darab, without its
// extension: 001, 002, ..., wider when the set needs it.
std::string sorszam(int i, int darab);
