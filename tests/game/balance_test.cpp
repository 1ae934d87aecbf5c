// The balance table is a function of its seeds: the same request gives the same table, and what it
// counts adds up.
#include <gtest/gtest.h>

#include "driver/balance.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"

namespace {

TEST(BalanceTable, TheSameSeedsGiveTheSameTable) {
  engine::ScopedPreferenceStore prefs;
  driver::BalanceRequest request{1, 2, 3, 7, 1};
  nlohmann::json first = driver::balance_json(driver::balance_table(request));
  nlohmann::json second = driver::balance_json(driver::balance_table(request));
  EXPECT_EQ(first, second);
  request.jobs = 2;
  EXPECT_EQ(driver::balance_json(driver::balance_table(request)), first) << "levels played side by side";
  request.seed = 8;
  EXPECT_NE(driver::balance_json(driver::balance_table(request)), first) << "the seed reaches the battles";
}

TEST(BalanceTable, EachLevelCountsItsRunsAndLeavesTheStoreAlone) {
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("gem", 123);
  std::vector<driver::LevelBalance> table = driver::balance_table({0, 1, 2, 1, 1});
  ASSERT_EQ(table.size(), 2u);
  for (const driver::LevelBalance& row : table) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(row.runs, 2);
    EXPECT_EQ(row.unfinished, 0);
    EXPECT_GE(row.waves, 1);
    EXPECT_GT(row.coins_spent, 0) << "the auto-player bought pieces";
    EXPECT_GT(row.seconds, 0);
  }
  EXPECT_EQ(table[0].level, 0);
  EXPECT_EQ(engine::prefs().get_int("gem", 0), 123);
}

// Two defeats in a row make the third battle easier; the table counts such battles apart.
TEST(BalanceTable, DefeatsInARowAreFollowedByAnEasedBattle) {
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("lost", 2);
  driver::BattleOutcome eased = driver::play_battle(1, 1);
  EXPECT_TRUE(eased.eased);
  EXPECT_TRUE(eased.ended);
  EXPECT_EQ(engine::prefs().get_int("lost", -1), eased.won ? 0 : 1);
}

}  // namespace
