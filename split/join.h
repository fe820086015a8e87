// The join check, as an engine does it on the tables written: the view
// against the source's distinct rows, both ways (EXCEPT), and the first
// rows the join adds with the source rows each part's row came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A value as an engine gave it back: its text, or NULL.
struct ertek {
  std::string bajtok;
  bool null = false;
};

// A row the join adds: its values in the source's column order, and for
// each part the source row (from 1) whose projection it was joined from.
struct pelda {
  std::vector<ertek> sor;
  std::vector<uint64_t> forrasai;
};

// The counts: the source's distinct rows, the view's rows, the view's rows
// not in the source (tobblet), the source's rows not in the view (hianyzo,
// 0 unless a NULL failed to match).
struct osszevetes {
  uint64_t forras_sorok = 0, osszekapcsolt = 0, tobblet = 0, hianyzo = 0;
  std::vector<pelda> peldak;
};

// The most example rows a check lists.
constexpr size_t legtobb_pelda = 5;

inline bool vesztesegmentes(const osszevetes& o) {
  return o.tobblet == 0 && o.hianyzo == 0;
}
