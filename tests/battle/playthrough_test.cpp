// Every level of the battle scene can be played to its end by a player who only presses and drags:
// the fight button, waves, kills, coins, the build phases between waves, and victory or defeat.
#include <gtest/gtest.h>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "driver/bot_play.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "support/bot_moves.h"

using battle::ingame;
using battle::starter;

namespace {

class Playthrough : public ::testing::TestWithParam<int> {
 protected:
  engine::ScopedPreferenceStore prefs;
};

TEST_P(Playthrough, TheBattleEndsInVictoryOrDefeat) {
  const int level = GetParam();
  engine::prefs().set_int("level", level);
  engine::World world(11);
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  driver::play_with_bot(world, player, {driver::frames_in(1200), 1, {}});
  ASSERT_EQ(player.battles_finished(), 1)
      << "level " << level << " did not end; moves:" << test_support::moves_of(player);
  ASSERT_EQ(world.scene_index(), game::kBattleScene) << "the battle's end is seen before the menu opens";
  const ingame& hud = *world.all_of_type<ingame>().at(0);
  const bool won = hud.done;
  EXPECT_EQ(engine::prefs().get_int("flevel", 0), won ? 1 : 0);
  EXPECT_EQ(engine::prefs().get_int("lost", 0), won ? 0 : 1);
  EXPECT_EQ(engine::prefs().get_int("tmpgem", 0), hud.coincount);
  if (won) {
    EXPECT_EQ(hud.coincount, 10 * world.all_of_type<starter>().at(0)->wavegen->totalwaves) << "every wave was fought";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Playthrough, ::testing::Range(0, 17));

}  // namespace
