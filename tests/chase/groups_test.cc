#include "chase/groups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A tableau's cells, column after column, for the group tables to read.
// Each row starts alone in its class in every column.
template <class C>
struct cells {
  int32_t rows;
  std::vector<C> all;

  cells(int32_t rows_, int32_t columns) : rows(rows_), all(size_t(rows_ * columns)) {
    using I = decltype(C::osztaly);
    for (int32_t c = 0; c < columns; ++c) {
      for (int32_t r = 0; r < rows; ++r) at(c, r) = C{I(r), I(r)};
    }
  }
  C& at(int32_t c, int32_t r) { return all[size_t(c * rows + r)]; }
  // Puts the rows of members (the first is the id) in one class of column c.
  void join(int32_t c, const std::vector<int32_t>& members) {
    using I = decltype(C::osztaly);
    for (size_t i = 0; i < members.size(); ++i) {
      at(c, members[i]) = C{I(members[0]), I(members[(i + 1) % members.size()])};
    }
  }
};

// Group look-ups over the columns left of a tableau, with keys cut to
// key_bits bits (-1: not cut) and tables within budget bytes.
template <class C>
struct lookups {
  csoportok g;
  csoportkereso<C> k;
  std::vector<const C*> left;
  int32_t which = -1;

  lookups(cells<C>& t, const std::vector<int32_t>& columns, int key_bits,
          size_t budget = 1 << 20) {
    // With a multiplier of 1 every small key starts at the first slot, so
    // that a look-up passes every entry recorded before it.
    csoportokat_kezd(g, t.rows, 0, key_bits, budget);
    which = kepviseletet_ad(g, oszlopsor{columns.data(), columns.data() + columns.size()},
                            99);
    if (which >= 0) keresot_kezd(k, g, which, oszlopsor{}, t.all.data(), left);
  }
  // Row r's group as the chase asks for it, with room made first.
  int32_t of(int32_t r) {
    uint64_t key = 0;
    if (!kulcs(k, r, key)) return -2;
    if (!tablat_kesz(k, g, which, 1)) return -3;
    return k.tarolt ? csoport<C, true>(k, key, r) : csoport<C, false>(k, key, r);
  }
};

// A group is found again by the key it was recorded with, whatever the key.
// The key of row 255 of a 256-row tableau, the id of its class in three
// left-hand columns, is 24 ones, the pattern of a free one-word slot.
TEST(Groups, AGroupIsFoundByItsKey) {
  const struct {
    int32_t rows, last, width;
  } cases[] = {{256, 255, 3}, {256, 255, 2}, {256, 255, 4}, {200, 199, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.width << " columns");
    cells<apro_sejt> t(c.rows, c.width);
    std::vector<int32_t> columns;
    for (int32_t col = 0; col < c.width; ++col) {
      t.join(col, {c.last, c.last - 1});
      columns.push_back(col);
    }
    for (int key_bits : {-1, 0, 3}) {
      lookups<apro_sejt> l(t, columns, key_bits);
      EXPECT_EQ(l.of(0), -2);       // alone in its classes: no key
      EXPECT_EQ(l.of(c.last), -1);  // recorded
      EXPECT_EQ(l.of(c.last - 1), c.last);
    }
  }
}

// Rows 252 to 255 of a 256-row tableau agree in two columns; in a third,
// 255 and 252 share the class 255, 254 and 253 the class 254: keys of 24
// ones and of one less, which a one-word slot cannot tell apart.
TEST(Groups, KeysOfAllOnesAndOneLess) {
  cells<apro_sejt> t(256, 3);
  t.join(0, {255, 254, 253, 252});
  t.join(1, {255, 254, 253, 252});
  t.join(2, {255, 252});
  t.join(2, {254, 253});
  lookups<apro_sejt> l(t, {0, 1, 2}, -1);
  EXPECT_EQ(l.of(255), -1);
  EXPECT_EQ(l.of(254), -1);
  EXPECT_EQ(l.of(253), 254);
  EXPECT_EQ(l.of(252), 255);
}

// Both slot layouts: one word on a tableau of up to 256 rows, two past it.
template <class C>
class Layouts : public testing::Test {};
using cell_types = testing::Types<apro_sejt, keskeny_sejt, szeles_sejt>;
TYPED_TEST_SUITE(Layouts, cell_types);

// Row 0 is recorded under its key, then moves into the group of rows 1 and
// 2, whose key hashes as its old one did (every key hashes alike here). Its
// old entry comes first on the probe path; it must answer neither for the
// group nor as row 0's own entry, or row 0 is never joined with the group.
TYPED_TEST(Layouts, AnOldEntryOfTheRowItselfNeverAnswers) {
  cells<TypeParam> t(8, 2);
  t.join(0, {0, 5});
  t.join(1, {0, 5});
  t.join(0, {1, 2});
  t.join(1, {1, 2});
  lookups<TypeParam> l(t, {0, 1}, 0);
  EXPECT_EQ(l.of(0), -1);
  EXPECT_EQ(l.of(1), -1);  // 0's entry hashes alike but holds other ids
  EXPECT_EQ(l.g.szamlalo.idegen, 1u);
  t.join(0, {1, 2, 0, 5});  // 0 and 5 move into the class of 1 and 2
  t.join(1, {1, 2, 0, 5});
  EXPECT_EQ(l.of(0), 1);
  EXPECT_EQ(l.g.szamlalo.idegen, 2u);
  EXPECT_EQ(l.g.szamlalo.onmaga, 0u);
  // Looked up again with no other entry ahead, a row is its group's own
  // entry: no group, and no second entry.
  lookups<TypeParam> alone(t, {0, 1}, 0);
  EXPECT_EQ(alone.of(2), -1);
  EXPECT_EQ(alone.of(2), -1);
  EXPECT_EQ(alone.g.szamlalo.onmaga, 1u);
  EXPECT_EQ(alone.k.sajat->foglalt, 1u);
}

// Dependencies with one left side and two right-hand columns share a
// table but not the rows covered: row 1 is recorded for the second while
// row 0, covered for it, is the first's entry. The first then has two
// entries that can answer under one key; the one recorded first answers,
// before a rebuild and after it, wherever the key's slots fall.
TYPED_TEST(Layouts, EntriesOfOneKeyAnswerInTheOrderRecorded) {
  cells<TypeParam> t(10, 2);
  t.join(0, {1, 0, 2});
  t.join(1, {1, 0, 2});
  const std::vector<int32_t> left{0, 1};
  const oszlopsor written{left.data(), left.data() + left.size()};
  for (int key_bits : {-1, 0}) {
    // A multiplier that puts the group's key in the last slot of a small
    // table, so that the entry recorded second wraps round to the first.
    const uint64_t key = key_bits < 0 ? (uint64_t(1) << 4 | 1) : 0;
    for (uint64_t mag : {~uint64_t(0) / (key | 1), uint64_t(1), uint64_t(12345)}) {
      SCOPED_TRACE(testing::Message() << "key bits " << key_bits << ", mag " << mag);
      csoportok g;
      csoportokat_kezd(g, t.rows, mag, key_bits, 1 << 20);
      const int32_t first = kepviseletet_ad(g, written, 5),
                    second = kepviseletet_ad(g, written, 6);
      csoportkereso<TypeParam> a, b;
      std::vector<const TypeParam*> cells_a, cells_b;
      keresot_kezd(a, g, first, written, t.all.data(), cells_a);
      keresot_kezd(b, g, second, written, t.all.data(), cells_b);
      const auto of = [&](csoportkereso<TypeParam>& k, int32_t which, int32_t r,
                          size_t room) {
        uint64_t key_of;
        EXPECT_TRUE(kulcs(k, r, key_of));
        EXPECT_TRUE(tablat_kesz(k, g, which, room));
        return k.tarolt ? csoport<TypeParam, true>(k, key_of, r)
                        : csoport<TypeParam, false>(k, key_of, r);
      };
      EXPECT_EQ(of(a, first, 0, 1), -1);
      bit_be(b.lefedett, 0);
      EXPECT_EQ(of(b, second, 1, 1), -1);
      EXPECT_EQ(of(a, first, 2, 1), 0);
      EXPECT_EQ(of(a, first, 2, 500), 0);  // after a rebuild
      EXPECT_GT(g.szamlalo.ujraepites, 1u);
    }
  }
}

// A covered row's entry never answers: the row that covers it does, and
// it is the one joined with the rest.
TYPED_TEST(Layouts, ACoveredEntryNeverAnswers) {
  cells<TypeParam> t(6, 2);
  t.join(0, {0, 1, 2, 3});
  t.join(1, {0, 1, 2, 3});
  for (int key_bits : {-1, 0}) {
    lookups<TypeParam> l(t, {0, 1}, key_bits);
    EXPECT_EQ(l.of(0), -1);
    EXPECT_EQ(l.of(1), 0);
    bit_be(l.k.lefedett, 0);  // as if 0 had found another row of its group
    EXPECT_EQ(l.of(2), -1);   // nothing else recorded: 2 becomes the entry
    EXPECT_EQ(l.of(3), 2);
    EXPECT_EQ(l.g.szamlalo.fedett, 2u);
  }
}

// A rebuild keeps the entries whose row has not moved since, and finds
// them again; with keys in the slots or kept apart.
TYPED_TEST(Layouts, ARebuildKeepsTheLiveEntries) {
  for (int key_bits : {-1, 0}) {
    cells<TypeParam> t(40, 2);
    for (int32_t r = 0; r < 40; r += 2) {
      t.join(0, {r, r + 1});
      t.join(1, {r, r + 1});
    }
    lookups<TypeParam> l(t, {0, 1}, key_bits);
    for (int32_t r = 0; r < 40; r += 2) ASSERT_EQ(l.of(r), -1);
    // Rows 0 and 1 move into the group of 2 and 3: 0's entry is dead.
    t.join(0, {2, 3, 0, 1});
    t.join(1, {2, 3, 0, 1});
    ASSERT_TRUE(tablat_kesz(l.k, l.g, l.which, 100));
    EXPECT_EQ(l.k.sajat->foglalt, 19u);
    EXPECT_GT(l.g.szamlalo.ujraepites, 0u);
    for (int32_t r = 2; r < 40; r += 2) EXPECT_EQ(l.of(r + 1), r) << r;
    EXPECT_EQ(l.of(1), 2);
  }
}

// The table's own check: its counts, and an entry for each row of a table
// marked up to date; it fails on each kind of damage, in both layouts.
TYPED_TEST(Layouts, TheTableCheckFindsDamage) {
  cells<TypeParam> t(12, 2);
  for (int32_t r = 0; r < 12; r += 3) {
    t.join(0, {r, r + 1, r + 2});
    t.join(1, {r, r + 1, r + 2});
  }
  for (int key_bits : {-1, 0}) {
    SCOPED_TRACE(key_bits);
    lookups<TypeParam> l(t, {0, 1}, key_bits);
    for (int32_t r = 0; r < 12; ++r) l.of(r);
    csoporttabla& table = *l.k.sajat;
    EXPECT_EQ(csoporttabla_hibaja(l.k, table, t.rows, true), "");
    ++table.foglalt;
    EXPECT_EQ(csoporttabla_hibaja(l.k, table, t.rows, false),
              "a group table's entries miscounted");
    --table.foglalt;
    // The first group's entry lost: its rows are reached by nothing (and a
    // table that keeps keys apart holds one key too many).
    const size_t words = table.helyek.size() >> table.hely_bitek;
    for (size_t at = 0; at < table.helyek.size(); at += words) {
      if (table.helyek[at + words - 1] == szabad) continue;
      table.helyek[at + words - 1] = szabad;
      break;
    }
    --table.foglalt;
    if (table.tarolt) {
      EXPECT_EQ(csoporttabla_hibaja(l.k, table, t.rows, false),
                "a group table's stored keys miscounted");
    } else {
      EXPECT_EQ(csoporttabla_hibaja(l.k, table, t.rows, false), "");
      EXPECT_NE(
          csoporttabla_hibaja(l.k, table, t.rows, true).find("has no entry of its group"),
          std::string::npos);
    }
  }
}

// Tables and bits stay within their budget: past it a kepviselet is not
// made, or its table is given up and its memory returned.
TEST(Groups, TheBudgetIsKept) {
  cells<apro_sejt> t(200, 2);
  for (int32_t r = 0; r < 200; r += 2) {
    t.join(0, {r, r + 1});
    t.join(1, {r, r + 1});
  }
  lookups<apro_sejt> none(t, {0, 1}, -1, 16);
  EXPECT_EQ(none.which, -1);
  EXPECT_LE(none.g.hasznalt, 16u);

  lookups<apro_sejt> some(t, {0, 1}, -1, 700);
  ASSERT_GE(some.which, 0);
  int32_t r = 0;
  while (r < 200 && tablat_kesz(some.k, some.g, some.which, 1)) {
    uint64_t key;
    ASSERT_TRUE(kulcs(some.k, r, key));
    EXPECT_EQ((csoport<apro_sejt, false>(some.k, key, r)), -1);
    EXPECT_LE(some.g.hasznalt, 700u);
    r += 2;
  }
  EXPECT_LT(r, 200);
  EXPECT_EQ(some.k.sajat, nullptr);
  EXPECT_TRUE(some.g.tablak[0].elhagyva);
  EXPECT_EQ(some.g.szamlalo.elhagyott, 1u);
  EXPECT_EQ(tablaja(some.g, some.which), nullptr);
}

// Dependencies with one left side, however written, share a table; with
// one right-hand column too, a kepviselet.
TEST(Groups, OneLeftSideOneTable) {
  cells<apro_sejt> t(10, 3);
  csoportok g;
  csoportokat_kezd(g, 10, 7, -1, 1 << 20);
  const std::vector<int32_t> ab{0, 1}, ba_a{1, 0, 1}, abc{0, 1, 2};
  const auto of = [&](const std::vector<int32_t>& left, int32_t right) {
    const int32_t which =
        kepviseletet_ad(g, oszlopsor{left.data(), left.data() + left.size()}, right);
    csoportkereso<apro_sejt> k;
    std::vector<const apro_sejt*> cells;
    keresot_kezd(k, g, which, oszlopsor{}, t.all.data(), cells);
    EXPECT_TRUE(tablat_kesz(k, g, which, 1));
    return which;
  };
  const int32_t x = of(ab, 5);
  EXPECT_EQ(of(ba_a, 5), x);
  const int32_t y = of(ba_a, 6);
  EXPECT_NE(y, x);
  EXPECT_EQ(g.kepviseletek[size_t(y)].tabla, g.kepviseletek[size_t(x)].tabla);
  const int32_t z = of(abc, 5);
  EXPECT_NE(g.kepviseletek[size_t(z)].tabla, g.kepviseletek[size_t(x)].tabla);
  EXPECT_EQ(g.tablak.size(), 2u);
  EXPECT_EQ(g.kepviseletek.size(), 3u);
}

}  // namespace
