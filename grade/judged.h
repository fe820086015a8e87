// The model a submission is judged as: its sub-schemas over the task's
// columns, with the task's dependencies.
#pragma once

#include <string>

#include "input/model.h"

// Whether the submission's sub-schemas use exactly the task's attributes.
// Returns 0, or 1 with indok set as megitelendo sets it. Only the columns
// of beadott are read: a submission whose dependencies could not be read
// can be judged by it.
int lefedes(const modell& feladat, const modell& beadott, std::string& indok);

// Builds into out the submission's rows, each name looked up among the
// task's, with the task's dependencies and a fresh tableau. Returns 0; 1
// with indok set when the submission does not use exactly the task's
// attributes ("idegen attributum: X" for the least name of the submission
// not in the task, else "hianyzik az attributum: D" for the least name of
// the task in no sub-schema); 2 with indok set when the tableau cannot be
// allocated.
int megitelendo(const modell& feladat, const modell& beadott, modell& out,
                std::string& indok);
