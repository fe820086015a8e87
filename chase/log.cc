#include "chase/log.h"

#include <algorithm>
#include <cassert>

// Once the log holds as many moves as it may, the older half is dropped (at
// least one move): a dependency that would need them groups every row
// again, which costs about as much as reading them.
void naplot_bovit(naplo& n, uint64_t ido, int32_t row, size_t limit) {
  assert(limit > 0);
  std::vector<atiras>& entries = n.bejegyzesek;
  if (entries.size() >= limit) {
    const size_t half = std::max<size_t>(1, entries.size() / 2);
    n.levagva = n.alap + entries[half - 1].ido;
    entries.erase(entries.begin(), entries.begin() + long(half));
  }
  if (entries.empty()) n.alap = ido;
  if (entries.size() == entries.capacity()) {  // grow, but never past the limit
    entries.reserve(std::min(limit, std::max<size_t>(8, 2 * entries.size())));
  }
  entries.push_back(atiras{uint32_t(ido - n.alap), row});
  assert(entries.size() <= limit && entries.capacity() <= std::max<size_t>(limit, 8));
}

// New moves are few and at the end, so the search gallops back from there.
const atiras* ujak(const naplo& n, uint64_t since) {
  const atiras* const begin = n.bejegyzesek.data();
  const atiras* end = naplo_vege(n);
  if (since < n.alap) return begin;
  if (since - n.alap >= UINT32_MAX) return end;
  const uint32_t after = uint32_t(since - n.alap);
  size_t step = 1;
  while (size_t(end - begin) > step && (end - step)->ido > after) {
    end -= step;
    step *= 2;
  }
  const atiras* from = size_t(end - begin) > step ? end - step : begin;
  return std::upper_bound(from, end, after,
                          [](uint32_t t, const atiras& a) { return t < a.ido; });
}

void elfelejt(naplo& n, uint64_t seen) {
  std::vector<atiras>& entries = n.bejegyzesek;
  entries.erase(entries.begin(), entries.begin() + (ujak(n, seen) - entries.data()));
  // Count from the oldest move kept, so that the distances stay within two
  // passes.
  if (entries.empty()) return;
  const uint32_t first = entries.front().ido;
  n.alap += first;
  for (atiras& a : entries) a.ido -= first;
}

std::string naplo_hibaja(const naplo& n, size_t limit) {
  const std::vector<atiras>& entries = n.bejegyzesek;
  if (entries.size() > limit) return "a log longer than its limit";
  if (n.naplozva < n.menet_elott) return "a log's counts are out of order";
  for (size_t i = 1; i < entries.size(); ++i) {
    if (entries[i - 1].ido > entries[i].ido) return "the log is out of order";
  }
  if (!entries.empty() && n.alap + entries.back().ido > n.mozgott)
    return "a move logged after the column last moved";
  return "";
}
