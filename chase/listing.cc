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
  for (size_t i = 0; i < d.bal.size(); ++i) out << (i ? "," : "") << d.bal[i];
  out << "->" << d.jobb;
}

void rkiirat(std::ostream& out) {
  for (const fugg& d : fuggosegek) {
    fkiirat(out, d);
    out << '\n';
  }
}

void ekiirat(std::ostream& out, const elem& cell) {
  out << cell.jel << '(';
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
  for (size_t j = 0; j < relaciok.size(); ++j) {
    out << 'R' << j + 1 << "  ";
    for (const std::string& name : oszlopok) {
      ekiirat(out, tabla.at(name)[j]);
      out << "  ";
    }
    out << '\n';
  }
}
