// A browser's first start opens the guided battle itself when the menu would only send the player on to
// it: the scene the menu leaves for by its first frame, and the seed it hands the battle, must be the
// ones a fresh start can tell without building the menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"

namespace {

struct StoredProgress {
  std::string name;
  std::optional<int> level;  // nothing stored: a first visit
  int opening;
};

TEST(OpeningScene, IsWhereTheMenuSendsTheFirstFrame) {
  const std::vector<StoredProgress> cases = {
      {"a first visit", std::nullopt, game::kBattleScene},
      {"a player who has won nothing yet", 0, game::kBattleScene},
      {"a player one battle in", 1, game::kMenuScene},
      {"a player twelve battles in", 12, game::kMenuScene},
  };
  for (const StoredProgress& stored : cases) {
    SCOPED_TRACE(stored.name);
    engine::ScopedPreferenceStore prefs;
    if (stored.level) engine::prefs().set_int("level", *stored.level);
    EXPECT_EQ(game::opening_scene(), stored.opening);

    constexpr uint64_t kSeed = 41;
    engine::World world(kSeed);
    game::boot(world, game::kMenuScene);
    world.step();
    EXPECT_EQ(world.scene_index(), stored.opening);
    if (stored.opening == game::kBattleScene) {
      // The menu drew nothing at random, so its next draw, the battle's seed, is the seed's first.
      engine::Random fresh(kSeed);
      EXPECT_EQ(world.random().next_u64(), fresh.next_u64());
    }
  }
}

}  // namespace
