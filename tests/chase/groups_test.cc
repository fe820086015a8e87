#include "chase/groups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A column of rows cells, each row alone in its class but for the rows of
// each of shared, whose class's id is its first row.
std::vector<apro_sejt> column_of(int32_t rows,
                                 const std::vector<std::vector<int32_t>>& shared) {
  std::vector<apro_sejt> column(static_cast<size_t>(rows));
  for (int32_t r = 0; r < rows; ++r)
    column[size_t(r)] = apro_sejt{uint8_t(r), uint8_t(r)};
  for (const std::vector<int32_t>& rows_of : shared) {
    for (size_t i = 0; i < rows_of.size(); ++i) {
      column[size_t(rows_of[i])] =
          apro_sejt{uint8_t(rows_of[0]), uint8_t(rows_of[(i + 1) % rows_of.size()])};
    }
  }
  return column;
}

// Prepares k for a first application over left, with fresh tables in g.
// With a multiplier of 1, every small key starts at the first slot, so that
// a look-up passes every entry recorded before it.
void prepare(csoportok& g, csoportkereso<apro_sejt>& k, int32_t rows,
             const std::vector<const apro_sejt*>& left, bool collide) {
  csoportokat_kezd(g, rows, 0, collide, 1 << 20);
  int32_t which = -1;
  keresot_kezd(k, g, which, left.data(), left.size());
}

// A group is found again by the key it was recorded with, whatever the key.
// The key of row 255 of a 256-row tableau, the id of its class in three
// left-hand columns, is 24 ones, the pattern of a free one-word slot.
TEST(Groups, AGroupIsFoundByItsKey) {
  const struct {
    int32_t rows, last;
    size_t width;
  } cases[] = {{256, 255, 3}, {256, 255, 2}, {256, 255, 4}, {200, 199, 3}, {3, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.width << " columns");
    const auto column = column_of(c.rows, {{c.last, c.last - 1}});
    const std::vector<const apro_sejt*> left(c.width, column.data());
    for (bool collide : {false, true}) {
      csoportok g;
      csoportkereso<apro_sejt> k;
      prepare(g, k, c.rows, left, collide);
      uint64_t key = 0;
      // Rows 0 .. last - 2 are alone: they have no key.
      EXPECT_FALSE(kulcs(k, 0, key));
      ASSERT_TRUE(kulcs(k, c.last, key));
      EXPECT_EQ(csoport(k, key, c.last), -1);  // recorded
      ASSERT_TRUE(kulcs(k, c.last - 1, key));
      EXPECT_EQ(csoport(k, key, c.last - 1), c.last);
    }
  }
}

// Rows 252 to 255 of a 256-row tableau agree in two columns; in a third,
// 255 and 252 share the class 255, 254 and 253 the class 254: keys of 24
// ones and of one less, which a one-word slot cannot tell apart.
TEST(Groups, KeysOfAllOnesAndOneLess) {
  const auto both = column_of(256, {{255, 254, 253, 252}});
  const auto third = column_of(256, {{255, 252}, {254, 253}});
  const std::vector<const apro_sejt*> left{both.data(), both.data(), third.data()};
  csoportok g;
  csoportkereso<apro_sejt> k;
  prepare(g, k, 256, left, false);
  const struct {
    int32_t row, group;  // -1: recorded as a new group's row
  } lookups[] = {{255, -1}, {254, -1}, {253, 254}, {252, 255}};
  for (const auto& l : lookups) {
    uint64_t key = 0;
    ASSERT_TRUE(kulcs(k, l.row, key));
    EXPECT_EQ(csoport(k, key, l.row), l.group) << "row " << l.row;
  }
}

}  // namespace
