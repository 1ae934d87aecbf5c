// Every level of the battle scene can be played to its end by a player who only presses and drags:
// the fight button, waves, kills, coins, the build phases between waves, and victory or defeat.
#include <gtest/gtest.h>

#include <sstream>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/game.h"
#include "support/battle_player.h"
#include "support/scoped_prefs.h"

using battle::ingame;
using battle::starter;

namespace {

class Playthrough : public ::testing::TestWithParam<int> {
 protected:
  test_support::ScopedPrefs prefs;
};

TEST_P(Playthrough, TheBattleEndsInVictoryOrDefeat) {
  const int level = GetParam();
  engine::prefs().set_int("level", level);
  engine::World world(11);
  game::boot(world, game::kBattleScene);
  world.advance(0.5f);
  test_support::BattlePlayer player(world);
  const bool ended = player.play_to_end(1200);
  std::ostringstream moves;
  for (const std::string& line : player.log()) moves << "\n  " << line;
  ASSERT_TRUE(ended) << "level " << level << " did not end; moves:" << moves.str();
  const int flevel = engine::prefs().get_int("flevel", 0);
  EXPECT_EQ(flevel, player.won() ? 1 : 0);
  EXPECT_EQ(engine::prefs().get_int("lost", 0), player.lost() ? 1 : 0);
  const ingame& hud = *world.all_of_type<ingame>().at(0);
  EXPECT_EQ(engine::prefs().get_int("tmpgem", 0), hud.coincount);
  if (player.won()) {
    EXPECT_EQ(hud.coincount, 10 * world.all_of_type<starter>().at(0)->wavegen->totalwaves) << "every wave was fought";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Playthrough, ::testing::Range(0, 17));

}  // namespace
