// The look-and-feel settings survive a restart, start from what the platform wants while nothing is
// stored, and read a damaged store as outside input: a value out of range plays at the nearest sound
// one and is told once, and the stored value stays.
#include "progress/player_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/memory_preference_store.h"
#include "support/temp_dir.h"

namespace {

using progress::PlayerSettings;

TEST(PlayerSettings, ChoicesSurviveARestart) {
  test_support::TempDir dir;
  const auto file = dir / "prefs.db";
  // Each value differs from its default (off, on, 100, off), so a setting left out of the save or
  // the load would show.
  const PlayerSettings chosen{true, false, 150, true};
  {
    std::string message;
    auto store = engine::open_sqlite_store(file, &message);
    ASSERT_TRUE(store) << message;
    EXPECT_EQ(progress::load_player_settings(*store), PlayerSettings{});
    progress::save_player_settings(*store, chosen);
  }
  std::string message;
  auto reopened = engine::open_sqlite_store(file, &message);
  ASSERT_TRUE(reopened) << message;
  EXPECT_EQ(progress::load_player_settings(*reopened), chosen);
  // The text size is stored as the size itself, not as a position in the list of sizes.
  EXPECT_EQ(reopened->get_int("settings.text_size"), 150);
}

TEST(PlayerSettings, AStoredChoiceOverridesThePlatformsWish) {
  // The second argument gives the values to use for settings that have nothing stored.
  const PlayerSettings browser{true, true, 100};
  engine::MemoryPreferenceStore store;
  EXPECT_TRUE(progress::load_player_settings(store, browser).reduced_motion) << "nothing stored yet";
  // A stored 0 is a choice and not the same as an absent key, so it turns off what the platform
  // asked for.
  store.set_int("settings.reduced_motion", 0);
  EXPECT_FALSE(progress::load_player_settings(store, browser).reduced_motion);
}

TEST(PlayerSettings, StoredValuesAreReadAsOutsideInput) {
  struct Case {
    const char* what;
    const char* key;
    int stored;
    PlayerSettings expected;
    bool told;
  };
  // The expected sizes are the nearest ones: 140 is 10 away from 150 and 15 from 125, so it loads
  // as 150. The lowest int is a case of its own because its distance to 100 does not fit in an
  // int. It is written as a subtraction since 2147483648 alone does not fit either.
  const Case cases[] = {
      {"an offered size", "settings.text_size", 125, {false, true, 125}, false},
      {"below the smallest", "settings.text_size", 40, {false, true, 100}, true},
      {"past the largest", "settings.text_size", 400, {false, true, 150}, true},
      {"between two sizes", "settings.text_size", 140, {false, true, 150}, true},
      {"the lowest whole number", "settings.text_size", -2147483647 - 1, {false, true, 100}, true},
      {"a switch past on", "settings.reduced_motion", 7, {true, true, 100}, true},
      {"a switch below off", "settings.haptics", -1, {false, false, 100}, true},
      {"colour-safe on", "settings.colour_safe", 1, {false, true, 100, true}, false},
      {"colour-safe past on", "settings.colour_safe", 2, {false, true, 100, true}, true},
  };
  for (const Case& c : cases) {
    engine::MemoryPreferenceStore store;
    store.set_int(c.key, c.stored);
    EXPECT_EQ(progress::load_player_settings(store), c.expected) << c.what;
    // A second load of the same bad value must add no second notice, so the count below stays at
    // one.
    progress::load_player_settings(store);
    EXPECT_EQ(store.notices().given().size(), c.told ? 1u : 0u) << c.what << ": told once";
    // Loading corrects only the value it returns; the store is not written.
    EXPECT_EQ(store.get_int(c.key), c.stored) << c.what << ": the stored value stays";
  }
}

TEST(PlayerSettings, AValueOfAnotherKindKeepsTheDefault) {
  engine::MemoryPreferenceStore store;
  store.set_string("settings.text_size", "huge");
  // The kind decides, not the number: 0.0 might pass for off, yet haptics stays on. Each of the
  // two keys gives a notice of its own, hence two below.
  store.set_float("settings.haptics", 0.0f);
  EXPECT_EQ(progress::load_player_settings(store), PlayerSettings{});
  EXPECT_EQ(store.notices().given().size(), 2u);
}

}  // namespace
