// Grading decompositions handed in for a design task: does a submission
// cover the task's attributes, is its join lossless, does it preserve the
// dependencies, what is its lowest normal form, and does it meet the goal,
// all judged under the task's own dependencies.
#pragma once

#include <string>

#include "check/tristate.h"
#include "input/model.h"

// The goal a submission is graded against: a 3NF decomposition (lossless,
// preserving, every schema 3NF or better) or a BCNF one (lossless, every
// schema BCNF or better; preservation is shown, not required).
enum class cel : int8_t { harmadik, bcnf };

// One row of grades. A dontes is nyitott where the value was not computed
// (the submission does not cover the task) or not decided within the work
// limits; legalacsonyabb is 0 then, else the lowest normal form among the
// sub-schemas as normalforma counts them (1 1NF .. 4 BCNF, 5 4NF).
// indok is empty when the goal is met, else the first condition unmet, with
// its witness.
struct osztalyzat {
  std::string fajl;
  dontes lefed = dontes::nyitott;
  dontes vesztesegmentes = dontes::nyitott;
  dontes megorzo = dontes::nyitott;
  int legalacsonyabb = 0;
  bool megfelel = false;
  std::string indok;
};

// Grades the submission read into beadott, named fajl, against the task
// read into feladat (both read with multivalued dependencies). Returns 0,
// or 1 when the checks cannot have the memory they need; the row is then a
// failed one with the reason.
int osztalyoz(const modell& feladat, const modell& beadott, cel c,
              const std::string& fajl, osztalyzat& out);

// The row of a submission that could not be read: meets false, the
// reader's reason.
osztalyzat olvashatatlan(const std::string& fajl, const std::string& indok);

// The name of a normal form as the rows show it: "1NF" .. "BCNF", "4NF";
// empty for 0.
const char* forma_neve(int forma);
