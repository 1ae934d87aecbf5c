// One level number on every screen of the menu: the profile badge, the stage name and the level reward
// pop-up all show the player's level, the battles won ("flevel"), whatever the battle layout's "level"
// (which wraps, and which a won match moves on) holds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "support/types.h"

namespace {

struct Stored {
  const char* name;
  int flevel, level, claim, claimon;
  const char* popup;  // the reward pop-up shown, or nullptr
  const char* number;
};

class OneLevelNumber : public ::testing::TestWithParam<Stored> {
 protected:
  OneLevelNumber() { test_support::register_types(); }
  std::string text(const std::string& path) {
    engine::GameObject* object = world.find_path(path);
    if (!object || !object->get<engine::Text>()) return "(no label at " + path + ")";
    return object->get<engine::Text>()->text;
  }
  bool shown(const std::string& path) {
    engine::GameObject* object = world.find_path(path);
    return object && object->active_in_hierarchy();
  }

  engine::ScopedPreferenceStore prefs;
  engine::World world{5};
};

TEST_P(OneLevelNumber, OnTheBadgeTheStageNameAndTheRewardPopUp) {
  const Stored& s = GetParam();
  engine::PreferenceStore& store = engine::prefs();
  store.set_int("flevel", s.flevel);
  store.set_int("level", s.level);
  store.set_int("claim", s.claim);
  store.set_int("claimon", s.claimon);
  game::boot(world, game::kMenuScene);
  world.advance(0.1f);
  const std::string number = s.number;
  EXPECT_EQ(text("/Canvas/Screens/Home/Profile/Badge/Star/Level"), number);
  EXPECT_EQ(text("/Canvas/Screens/Home/StageName"), number + ". Meadow Gate");
  for (int k = 1; k <= 5; ++k) {
    const std::string popup = "/Canvas/LevelRewards/Reward" + std::to_string(k);
    const bool expected = s.popup && popup.ends_with(s.popup);
    EXPECT_EQ(shown(popup), expected) << popup;
    if (expected) {
      EXPECT_EQ(text(popup + "/Panel/When"), "Level " + number + " reached");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OneLevelNumber,
                         ::testing::Values(Stored{"first_reward", 1, 1, 1, 0, "Reward1", "1"},
                                           Stored{"after_a_won_match", 3, 4, 3, 1, "Reward2", "3"},
                                           Stored{"between_rewards", 4, 5, 5, 2, nullptr, "4"},
                                           Stored{"layout_wrapped_by_a_match", 9, 2, 9, 4, "Reward5", "9"},
                                           Stored{"layout_wrapped_by_battles", 13, 11, 11, 5, nullptr, "13"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
