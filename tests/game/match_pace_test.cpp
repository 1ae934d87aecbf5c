// The timed match against the partner's pace, played by the scripted player on the match scene: a
// player who serves a customer every 8 s loses at the first stage, one who serves every 4.5 s wins at
// the last, and the partner serves more at each stage above the first. docs/balance.md holds the table
// at 6 s a customer, where the first stage is won about three times in five.
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/memory_preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/match_player.h"
#include "support/types.h"

namespace {

game::MatchResult play(int stage, float seconds_per_customer, uint64_t seed) {
  engine::ScopedPreferenceStore fresh(std::make_unique<engine::MemoryPreferenceStore>());
  return game::play_match(stage, {seconds_per_customer, 10}, seed);
}

struct PaceCase {
  const char* name;
  int stage;
  float seconds_per_customer;
  bool won;
};

class MatchPace : public ::testing::TestWithParam<PaceCase> {
 protected:
  MatchPace() { test_support::register_types(); }
};

TEST_P(MatchPace, DecidesTheMatch) {
  const PaceCase& c = GetParam();
  for (uint64_t seed : {1u, 2u, 3u}) {
    const game::MatchResult result = play(c.stage, c.seconds_per_customer, seed);
    EXPECT_EQ(result.won, c.won) << "seed " << seed << ": " << result.ours << " of " << result.total;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MatchPace,
                         ::testing::Values(PaceCase{"slow_at_the_first_stage", 1, 8.0f, false},
                                           PaceCase{"quick_at_the_last_stage", 4, 4.5f, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MatchPartner, ServesMoreAtTheHigherStages) {
  test_support::register_types();
  int first = 0, before = 0;
  for (int stage = 1; stage <= 4; ++stage) {
    const game::MatchResult result = play(stage, 6.0f, 1);
    const int theirs = result.total - result.ours;
    EXPECT_GE(theirs, before) << "stage " << stage;
    if (stage == 1) first = theirs;
    if (stage == 4) {
      EXPECT_GE(theirs, first + 2) << "the last stage against the first";
    }
    before = theirs;
  }
}

}  // namespace
