/*
 * Draws many numbers from seeded generators and checks their bounds, their spread and that a seed
 * repeats its sequence. Fixed seeds make each run the same.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/random.h"

using engine::Random;

TEST(RandomSource, WholeNumbersExcludeTheUpperBound) {
  Random r(3);
  std::array<int, 3> seen{};
  for (int i = 0; i < 3000; ++i) {
    int v = r.range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    ++seen[static_cast<size_t>(v - 1)];
  }
  // Three values share 3000 draws, about 1000 each.
  for (int count : seen) EXPECT_NEAR(count, 1000, 120);
  EXPECT_EQ(r.range(5, 5), 5);
  // An empty or reversed range gives the lower bound.
  EXPECT_EQ(r.range(5, 2), 5);
  // The width of this range does not fit in a signed 32-bit int.
  EXPECT_GE(r.range(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(RandomSource, RealsStayWithinBothBounds) {
  Random r(9);
  for (int i = 0; i < 10000; ++i) {
    float v = r.range(-3.5f, 3.5f);
    ASSERT_GE(v, -3.5f);
    ASSERT_LE(v, 3.5f);
  }
  EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomSource, SameSeedSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int va = a.range(0, 1000);
    EXPECT_EQ(va, b.range(0, 1000));
    differs |= va != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}
