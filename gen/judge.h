// What the checks say of an exercise, as far as its order asks: the
// verdict and passes of the chase and the lowest normal form. The same
// library that lossless-check runs decides them; nothing here guesses.
#pragma once

#include <string>

struct meres {
  bool vesztesegmentes = false;
  int menetek = 0;
  // 1 .. 4 = 1NF .. BCNF; 0 when not decided: some sub-schema's form was
  // not decided within the limits and the decided ones are all above 1NF.
  int legalacsonyabb = 0;
};

// Reads the text as the file nev and judges it up to the normal forms.
// Returns 0, or 1 with hiba set when it is rejected or a step cannot have
// its memory.
int mer(const std::string& szoveg, const std::string& nev, meres& e, std::string& hiba);
