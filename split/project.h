// Rows of a table grouped by their codes in some columns, exactly: the
// groups are found through a hash of the codes, and two rows share a group
// only when their codes are equal in every column asked for. On this rest
// the distinct projections, the keys checked on the data and the
// dependencies checked on them.
#pragma once

#include <cstdint>
#include <vector>

#include "discover/table.h"

// For each row of sorok (indices into t), the first row of sorok with the
// same codes in oszlopok. hash_bitek cuts the hash to so many bits, a test
// setting (fewer still under LOSSLESS_KEY_BITS): it changes no answer.
std::vector<uint32_t> csoportosit(const adattabla& t, const std::vector<uint32_t>& sorok,
                                  const std::vector<int32_t>& oszlopok,
                                  int hash_bitek = 64);

// The rows of sorok that come first with their codes in oszlopok: the
// distinct projection on oszlopok, a source row for each.
std::vector<uint32_t> kulonbozok(const adattabla& t, const std::vector<uint32_t>& sorok,
                                 const std::vector<int32_t>& oszlopok,
                                 int hash_bitek = 64);

// Whether the codes in oszlopok tell apart the rows of sorok; when not,
// sor1 and sor2 are two rows that agree on them.
bool megkulonboztet(const adattabla& t, const std::vector<uint32_t>& sorok,
                    const std::vector<int32_t>& oszlopok, uint32_t& sor1, uint32_t& sor2,
                    int hash_bitek = 64);

// Whether bal -> jobb holds on every row of t; when not, sor1 and sor2
// agree on bal and differ on jobb (sor1 the earlier).
bool fugg_tart(const adattabla& t, const std::vector<int32_t>& bal, int32_t jobb,
               uint32_t& sor1, uint32_t& sor2, int hash_bitek = 64);

// 0, 1, ..., t.sorok - 1.
std::vector<uint32_t> minden_sor(const adattabla& t);
