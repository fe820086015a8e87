// Looking attribute names up among the columns.
//
// The index hashes names with SipHash-1-3 under a key drawn at random once
// per process, so that no input can choose names that collide in it: a
// look-up costs O(1) expected whatever the names are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct nevindex {
  const std::vector<std::string>* nevek = nullptr;  // the indexed list
  std::vector<int32_t> helyek;  // position + 1 of the name in each slot, 0 if free
};

// Indexes names, which must be distinct; the list must not change while the
// index is used.
nevindex indexel(const std::vector<std::string>& names);
// The position of name in the indexed list, or -1.
int32_t keres(const nevindex& index, std::string_view name);

// Fixes the process's key, so that a test can run one input under many. A
// key only places names in the index: no look-up's answer depends on it.
void nevkulcs(uint64_t k0, uint64_t k1);

// SipHash-1-3 of text under the process's key.
uint64_t nev_hash(std::string_view text);
