// A headless run skips what only the eye takes in; the battles it plays are those a window plays, frame
// for frame, so that a recording from the window replays headless.
#include <gtest/gtest.h>

#include "driver/bot_play.h"
#include "driver/digest.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/view/screen.h"
#include "game/auto_player.h"
#include "game/game.h"

namespace {

// The frame digest of every frame, and the whole world's at the end.
std::vector<uint64_t> battle_digests(uint64_t seed, int level, bool shown) {
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("level", level);
  engine::World world(seed);
  world.service<engine::Screen>().shown = shown;
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  std::vector<uint64_t> digests;
  driver::BotPlay play{driver::frames_in(15), 0,
                       [&digests](engine::World& w) { digests.push_back(driver::frame_digest(w)); }};
  driver::play_with_bot(world, player, play);
  digests.push_back(driver::world_digest(world));
  return digests;
}

TEST(UnseenBattle, PlaysAsTheShownOne) {
  struct Case {
    uint64_t seed;
    int level;
  };
  for (const Case& battle : {Case{1, 1}, Case{2, 4}, Case{3, 9}}) {
    SCOPED_TRACE(testing::Message() << "seed " << battle.seed << ", level " << battle.level);
    const std::vector<uint64_t> shown = battle_digests(battle.seed, battle.level, true);
    const std::vector<uint64_t> unseen = battle_digests(battle.seed, battle.level, false);
    ASSERT_EQ(unseen.size(), shown.size());
    for (size_t frame = 0; frame < shown.size(); ++frame) ASSERT_EQ(unseen[frame], shown[frame]) << "frame " << frame;
  }
}

}  // namespace
