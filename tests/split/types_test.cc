// A column is a number only when every value's text comes back unchanged.
#include <gtest/gtest.h>

#include "split/types.h"

namespace {

// Every text goes through both predicates, and no row expects both to hold. The two ends of the
// 64-bit signed range are integers, while 9223372036854775808, one past the top, is neither kind.
TEST(SplitTypes, NumbersWhoseTextComesBack) {
  struct eset {
    const char* text;
    bool egesz, valos;
  };
  // Fractions are bounded by digits: 12345678901234.5 has 15 and counts, 123456789012345.1 has 16
  // and does not.
  const eset esetek[] = {
      {"0", true, false},
      {"-7", true, false},
      {"501", true, false},
      {"00501", false, false},
      {"-0", false, false},
      {"+5", false, false},
      {"9223372036854775807", true, false},
      {"-9223372036854775808", true, false},
      {"9223372036854775808", false, false},
      {"1e3", false, false},
      {"1.5", false, true},
      {"1.50", false, false},
      {"-2.25", false, true},
      {"2.0", false, false},
      {"0.5", false, true},
      {".5", false, false},
      {"5.", false, false},
      {"0.0001", false, true},
      {"0.00001", false, false},
      {"123456789012345.1", false, false},
      {"12345678901234.5", false, true},
      {"", false, false},
      {" 1", false, false},
      {"1,5", false, false},
      {"-", false, false},
      {"01.5", false, false},
  };
  for (const eset& e : esetek) {
    EXPECT_EQ(egesz_szoveg(e.text), e.egesz) << e.text;
    EXPECT_EQ(valos_szoveg(e.text), e.valos) << e.text;
  }
}

// Packs the values end to end and pushes the end offset after each one: {"1", nullptr, "2"} gives
// the bytes "12", the offsets 1, 1, 2 and the flags 0, 1, 0. A NULL and an empty string both add
// no bytes, so only nullok tells them apart.
szotar szotar_of(const std::vector<const char*>& values) {
  szotar s;
  for (const char* v : values) {
    if (v) s.bajtok += v;
    s.kezdet.push_back(s.bajtok.size());
    s.nullok.push_back(v ? 0 : 1);
  }
  return s;
}

TEST(SplitTypes, AColumnTakesTheTypeEveryValueBears) {
  bool nullos = false;
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({"1", nullptr, "2"}), nullos), tipus::egesz);
  EXPECT_TRUE(nullos);
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({"1.5", "2.25"}), nullos), tipus::valos);
  // The flag was true after the first column, so this also shows that a call clears it.
  EXPECT_FALSE(nullos);
  // An integer among fractions would come back as 2.0.
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({"1.5", "2"}), nullos), tipus::szoveg);
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({"1", "00501"}), nullos), tipus::szoveg);
  // A NULL after the value that made the column text still counts.
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({"x", nullptr}), nullos), tipus::szoveg);
  EXPECT_TRUE(nullos);
  // With NULLs alone no value speaks for a number, and the column is text.
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({nullptr}), nullos), tipus::szoveg);
  EXPECT_EQ(tipust_kovetkeztet(szotar_of({""}), nullos), tipus::szoveg);
}

}  // namespace
