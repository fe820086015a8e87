#include "chase/lists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<int32_t> listaja(const listak& l, size_t k) {
  return std::vector<int32_t>(l.tagok.begin() + l.kezdet[k],
                              l.tagok.begin() + l.kezdet[k + 1]);
}

// Each key's numbers in the order they were placed, whatever the order of
// the keys, and none for a key without pairs; built again, the same.
TEST(Listak, EachKeysNumbersInTheOrderPlaced) {
  const std::vector<std::pair<int32_t, int32_t>> pairs = {{3, 10}, {0, 11}, {3, 12},
                                                          {3, 13}, {0, 14}, {5, 15}};
  listak l;
  for (int round = 0; round < 2; ++round) {
    listakat_kezd(l, 6);
    for (const auto& [key, number] : pairs) szamol(l, key);
    helyet_foglal(l);
    for (const auto& [key, number] : pairs) elhelyez(l, key, number);
    const std::vector<std::vector<int32_t>> want = {{11, 14},     {}, {},
                                                    {10, 12, 13}, {}, {15}};
    ASSERT_EQ(l.kezdet.size(), want.size() + 1);
    for (size_t k = 0; k < want.size(); ++k) EXPECT_EQ(listaja(l, k), want[k]) << k;
  }
}

TEST(Listak, NoKeys) {
  listak l;
  listakat_kezd(l, 0);
  helyet_foglal(l);
  EXPECT_EQ(l.kezdet, std::vector<uint32_t>{0});
  EXPECT_TRUE(l.tagok.empty());
}

}  // namespace
