/*
 * Prints a model as plain text straight to the stream. kiirat joins the dependency list and the
 * tableau, and both are built from writers of a single item that end no line themselves. Indices
 * are 0-based in the model and become 1-based only as they are written.
 */
#include "driver/listing.h"

void kiirat(std::ostream& out, const modell& m) {
  rkiirat(out, m);
  out << '\n';
  tkiirat(out, m);
}

void fkiirat(std::ostream& out, const modell& m, const fugg& d,
             const std::vector<std::string>& names) {
  const char* comma = "";
  for (int32_t c : bal(m, d)) {
    out << comma << names[size_t(c)];
    comma = ",";
  }
  out << "->" << names[size_t(d.jobb)];
}

void rkiirat(std::ostream& out, const modell& m) {
  for (const fugg& d : m.fuggosegek) {
    fkiirat(out, m, d, m.oszlopok);
    out << '\n';
  }
  for (const tobb& t : m.tobbek) {
    tobb_kiirat(out, m, t, m.oszlopok);
    out << '\n';
  }
}

void tobb_kiirat(std::ostream& out, const modell& m, const tobb& t,
                 const std::vector<std::string>& names) {
  const char* comma = "";
  for (int32_t c : tobb_bal(m, t)) {
    out << comma << names[size_t(c)];
    comma = ",";
  }
  out << "->>";
  comma = "";
  for (int32_t c : tobb_jobb(m, t)) {
    out << comma << names[size_t(c)];
    comma = ",";
  }
}

void ekiirat(std::ostream& out, const elem& cell) {
  out << cell.jel << '(';
  // A sor of -1 means no row subscript; two blanks take its place, so a(  1) lines up with b(1,2)
  // while the numbers have one digit.
  if (cell.sor == -1) {
    out << "  ";
  } else {
    out << cell.sor + 1 << ',';
  }
  out << cell.oszlop + 1 << ')';
}

void tkiirat(std::ostream& out, const modell& m, int32_t adott) {
  out << "    ";
  for (const std::string& name : m.oszlopok) out << name << "       ";
  out << '\n';
  for (int32_t j = 0; j < m.tabla.sorok; ++j) {
    // With adott 4, the row j = 4 prints as R5+; the default INT32_MAX marks no row.
    out << 'R' << j + 1 << (j >= adott ? "+ " : "  ");
    for (int32_t c = 0; c < m.tabla.oszlopszam; ++c) {
      ekiirat(out, cella(m.tabla, c, j));
      out << "  ";
    }
    out << '\n';
  }
}
