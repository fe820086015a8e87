/*
 * Writes the dependencies and the tableau as text; the forms without a stream go to std::cout. The
 * listing reads the shared fuggosegek, oszlopok and tabla, with rkiirat leaving each dependency to
 * fkiirat and tkiirat each cell to ekiirat.
 */
#include "chase/listing.h"

#include <iostream>

void kiirat() {
  kiirat(std::cout);
}
void rkiirat() {
  rkiirat(std::cout);
}
void tkiirat() {
  tkiirat(std::cout);
}

void kiirat(std::ostream& out) {
  rkiirat(out);
  out << '\n';
  tkiirat(out);
}

void fkiirat(std::ostream& out, const fugg& d) {
  fkiirat(out, d, oszlopok);
}

void fkiirat(std::ostream& out, const fugg& d, const std::vector<std::string>& names) {
  const char* comma = "";
  for (int32_t c : bal(d)) {
    out << comma << names[size_t(c)];
    comma = ",";
  }
  out << "->" << names[size_t(d.jobb)];
}

void rkiirat(std::ostream& out) {
  for (const fugg& d : fuggosegek) {
    fkiirat(out, d);
    out << '\n';
  }
}

void ekiirat(std::ostream& out, const elem& cell) {
  out << cell.jel << '(';
  // A symbol with sor -1 has no row to print; two blanks take the place of a one-digit row and its
  // comma, which keeps a(  1) as wide as b(1,2).
  if (cell.sor == -1) {
    out << "  ";
  } else {
    out << cell.sor + 1 << ',';
  }
  out << cell.oszlop + 1 << ')';
}

void tkiirat(std::ostream& out) {
  out << "    ";
  for (const std::string& name : oszlopok) out << name << "       ";
  out << '\n';
  for (int32_t j = 0; j < tabla.sorok; ++j) {
    out << 'R' << j + 1 << "  ";
    for (int32_t c = 0; c < tabla.oszlopszam; ++c) {
      ekiirat(out, cella(c, j));
      out << "  ";
    }
    out << '\n';
  }
}
