// The campaign table is a function of its seed, and its stretches add up to the battles played through
// the menu, with the spending and the match between them.
#include <gtest/gtest.h>

#include "driver/campaign.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"

namespace {

// Six battles: the guided one, four more, the fifth match-free and then a match before the sixth.
constexpr int kBattles = 6;

TEST(CampaignTable, TheSameSeedGivesTheSameTable) {
  engine::ScopedPreferenceStore prefs;
  driver::CampaignRequest request{kBattles, 5};
  const nlohmann::json first = driver::campaign_json(driver::campaign_table(request));
  EXPECT_EQ(driver::campaign_json(driver::campaign_table(request)), first);
  request.seed = 6;
  EXPECT_NE(driver::campaign_json(driver::campaign_table(request)), first) << "the seed reaches the battles";
}

TEST(CampaignTable, AStretchCountsItsBattlesMatchesAndPurchases) {
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("gem", 123);
  const std::vector<driver::CampaignStretch> table = driver::campaign_table({kBattles, 5});
  ASSERT_EQ(table.size(), 1u);
  const driver::CampaignStretch& stretch = table[0];
  EXPECT_EQ(stretch.first_battle, 1);
  EXPECT_EQ(stretch.battles, kBattles);
  EXPECT_GE(stretch.wins, 1) << "the guided battle is won";
  EXPECT_EQ(stretch.level, stretch.wins) << "a won battle is a level";
  EXPECT_EQ(stretch.matches, 1);
  EXPECT_GT(stretch.gems_earned, 0);
  EXPECT_GT(stretch.keys_spent, 0);
  EXPECT_GT(stretch.upgrades, 0);
  EXPECT_LE(stretch.gems_spent, stretch.gems_earned) << "a fresh store has no gems of its own";
  EXPECT_EQ(engine::prefs().get_int("gem", 0), 123) << "the store in place is left alone";
}

// The battle after a stretch, and the time it takes, count for the next stretch: a stretch reads the
// same whether the campaign stops after it or plays on.
TEST(CampaignTable, AStretchReadsTheSameWhenTheCampaignPlaysOn) {
  engine::ScopedPreferenceStore prefs;
  const std::vector<driver::CampaignStretch> ten = driver::campaign_table({10, 5});
  const std::vector<driver::CampaignStretch> eleven = driver::campaign_table({11, 5});
  ASSERT_EQ(ten.size(), 1u);
  ASSERT_EQ(eleven.size(), 2u);
  EXPECT_EQ(driver::campaign_json(ten)["stretches"][0], driver::campaign_json(eleven)["stretches"][0]);
  EXPECT_EQ(eleven[1].first_battle, 11);
  EXPECT_EQ(eleven[1].battles, 1);
  EXPECT_GT(eleven[1].seconds, 10) << "the eleventh battle's own time";
}

}  // namespace
