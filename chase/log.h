// A column's log of moves: the rows that applications moved into another
// class of the column, kept for the dependencies with the column on their
// left side, which look only at the rows moved since they last ran.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A row that an application moved into another class. The application's
// number is kept as its distance from the log's alap.
struct atiras {
  uint32_t ido;
  int32_t sor;
};

// The moves of one column. Between operations:
// - bejegyzesek are in the order of their applications (ido never
//   decreases), each ido the application's number less alap; a log spans
//   two passes at most (elfelejt drops what every dependency has read), so
//   fewer applications than 32 bits can count;
// - it never holds more than the limit it is written with, nor room for
//   more; when full, its older half is dropped, and levagva is the last
//   application whose moves are gone (0: none): a dependency that last ran
//   at or before it must look at every row instead;
// - naplozva counts the moves ever logged, menet_elott those logged before
//   this pass: as a dependency runs once a pass, their difference is what
//   is new to it in this pass, without reading the entries;
// - mozgott is the last application that moved a row here, mozgott_menet
//   its pass and mozgott_fugg its dependency, for finding the dependencies
//   that the move concerns.
// The fields before bejegyzesek are what an application reads of a column
// where nothing moved since it last ran; they lie in the column's first
// cache line (see oszlopallapot).
struct naplo {
  uint64_t levagva = 0;
  uint64_t mozgott = 0;
  int32_t mozgott_menet = -1;
  int32_t mozgott_fugg = -1;
  std::vector<atiras> bejegyzesek;
  uint64_t alap = 0;
  uint64_t naplozva = 0;
  uint64_t menet_elott = 0;
};

// Logs that row moved by application ido, in a log of at most limit
// entries: in place while there is room, else through naplot_bovit.
void naplot_bovit(naplo& n, uint64_t ido, int32_t row, size_t limit);
inline void naploz(naplo& n, uint64_t ido, int32_t row, size_t limit) {
  ++n.naplozva;
  // Room is only ever reserved up to the limit: a log with room is below it.
  if (!n.bejegyzesek.empty() && n.bejegyzesek.size() < n.bejegyzesek.capacity()) {
    n.bejegyzesek.push_back(atiras{uint32_t(ido - n.alap), row});
  } else {
    naplot_bovit(n, ido, row, limit);
  }
}
// The first move of the log after application since.
const atiras* ujak(const naplo& n, uint64_t since);
// The end of the log's moves.
inline const atiras* naplo_vege(const naplo& n) {
  return n.bejegyzesek.data() + n.bejegyzesek.size();
}
// Forgets the moves of applications up to seen.
void elfelejt(naplo& n, uint64_t seen);
// What is wrong with the log, written with limit, or "" when it holds its
// invariants.
std::string naplo_hibaja(const naplo& n, size_t limit);
