// ShuffleList: an unbiased in-place shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/shuffle_list.h"

namespace {

TEST(ShuffleList, TwoElementsSwapAboutHalfTheTime) {
  engine::Random random(3);
  int swapped = 0;
  const int rounds = 4000;
  for (int i = 0; i < rounds; ++i) {
    std::vector<int> list = {1, 2};
    engine::ShuffleList(list, random);
    swapped += list[0] == 2 ? 1 : 0;
  }
  // For a fair swap the share over 4000 rounds has a standard deviation of about 0.008, so 0.03
  // allows nearly four of them.
  EXPECT_NEAR(static_cast<double>(swapped) / rounds, 0.5, 0.03);
}

TEST(ShuffleList, EveryOrderOfThreeIsAboutEquallyLikely) {
  engine::Random random(5);
  std::map<std::string, int> orders;
  const int rounds = 6000;
  for (int i = 0; i < rounds; ++i) {
    std::string list = "abc";
    std::vector<char> letters(list.begin(), list.end());
    engine::ShuffleList(letters, random);
    ++orders[std::string(letters.begin(), letters.end())];
  }
  // Checked first because an order that never came up has no entry in the map, and the loop below
  // would pass over it.
  ASSERT_EQ(orders.size(), 6u);
  // Each order is expected 1000 times with a standard deviation of about 29, so 100 allows roughly
  // three and a half.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, rounds / 6, 100) << order;
}

TEST(ShuffleList, KeepsTheElementsAndLeavesShortListsAlone) {
  engine::Random random(9);
  std::vector<int> empty;
  std::vector<int> one = {7};
  engine::ShuffleList(empty, random);
  engine::ShuffleList(one, random);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  engine::ShuffleList(many, random);
  // Sorting a copy removes the effect of the shuffle, so a lost or doubled element shows.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
