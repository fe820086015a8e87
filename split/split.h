// A table split into the sub-schemas of a design: what each part holds, its
// keys and foreign keys, and the source rows it keeps. Plain records that
// the engines' writers (sqlite_out.h, postgres_out.h) and the script
// (script.h) read alike, so that every engine gets the same design.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "discover/table.h"

// A column's type, chosen so that every value's text comes back unchanged
// from the stored value (types.h).
enum class tipus : int8_t { egesz, valos, szoveg };

// A FOREIGN KEY: the part's columns oszlopok (source columns, in the order
// of the target's primary key) reference the part cel.
struct idegen_kulcs {
  size_t cel = 0;
  std::vector<int32_t> oszlopok;
};

// A key of a part under the dependencies, as source columns in table order,
// and what the data say of it: tartja, no two distinct projected rows agree
// on it; nullos, one of its columns holds a NULL.
struct reszkulcs {
  std::vector<int32_t> oszlopok;
  bool tartja = true;
  bool nullos = false;
  uint32_t sor1 = 0, sor2 = 0;  // two source rows that break it, when not tartja
};

// One part: its name, its source columns in table order, its keys by size
// then columns (the first is the primary key when elsodleges), its foreign
// keys, and one source row for each distinct projected row, in the order
// the rows first come.
struct resz {
  std::string nev;
  std::vector<int32_t> oszlopok;
  std::vector<reszkulcs> kulcsok;
  bool elsodleges = false;
  std::vector<idegen_kulcs> idegenek;
  std::vector<uint32_t> sorai;
};

// A dependency X->A of the design (source columns) that the data break:
// rows sor1 and sor2 agree on X and differ on A.
struct sertes {
  std::vector<int32_t> bal;
  int32_t jobb = 0;
  uint32_t sor1 = 0, sor2 = 0;
};

// The whole split of one table. nev names the source (the view is named so);
// t is the table with its values kept; tipusok and nullosak hold one entry a
// column. The parts cover every column.
struct felosztas {
  std::string nev;
  adattabla t;
  std::vector<tipus> tipusok;
  std::vector<bool> nullosak;
  std::vector<resz> reszek;
  std::vector<sertes> sertesek;
};

// Whether the columns a are among the columns b, both in column order, as
// a part's, a key's and a foreign key's are.
bool resze(const std::vector<int32_t>& a, const std::vector<int32_t>& b);

// What is wrong with f, or nullptr: a part without columns or with a column
// out of range or not in table order, a column in no part, a row index out
// of range, a key or foreign key column outside its part, a primary key
// that does not hold or holds a NULL, a foreign key to itself or past the
// parts.
const char* felosztas_hibaja(const felosztas& f);
