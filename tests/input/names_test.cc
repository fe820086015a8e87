#include "input/names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// FNV-1a, folded into 2^k slots as a plain hash index would fold it.
uint64_t fnv_slot(const std::string& name, uint64_t slots) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return (h ^ (h >> 29)) & (slots - 1);
}

TEST(Nevindex, FindsEveryNameAndNothingElse) {
  std::vector<std::string> names = {"", "A", "a", "AB", "\xE9", std::string("x\0y", 3)};
  for (int i = 0; i < 1000; ++i) names.push_back("N" + std::to_string(i));
  const nevindex index = indexel(names);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(keres(index, names[i]), int(i));
  for (const char* absent : {"B", "N1000", "x", " A", "AB "}) {
    EXPECT_EQ(keres(index, absent), -1) << absent;
  }
  EXPECT_EQ(keres(index, std::string("x\0z", 3)), -1);
}

// Names chosen to share one slot of an unkeyed hash spread over the keyed
// index like any others: no slot's run of taken slots grows with them.
TEST(Nevindex, NamesThatCollideUnkeyedDoNotCollideHere) {
  std::vector<std::string> names;
  for (int i = 0; names.size() < 2000; ++i) {
    std::string name = "c" + std::to_string(i);
    if (fnv_slot(name, 4096) < 2) names.push_back(name);
  }
  const nevindex index = indexel(names);
  size_t longest = 0, run = 0;
  for (int32_t slot : index.helyek) {
    run = slot != 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LT(longest, 64u) << "of " << index.helyek.size() << " slots";
  for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(keres(index, names[i]), int(i));
}

}  // namespace
