// The auto-player plays through the pointer alone: it wins the guided first battle from a fresh store,
// and a piece it drags onto a free cell stands on that cell.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ingame.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "driver/bot_play.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "support/bot_moves.h"

using battle::ingame;
using board::itemui;
using board::tile;

namespace {

using test_support::moves_of;

constexpr long kBattleFrames = 60L * 60 * 30;  // half an hour of play

TEST(AutoPlayer, WinsTheTutorialFromAFreshStore) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(3);
  game::boot(world);
  game::AutoPlayer player(world);
  driver::play_with_bot(world, player, {kBattleFrames, 1, {}});
  ASSERT_EQ(player.battles_finished(), 1) << moves_of(player);
  ASSERT_EQ(world.scene_index(), game::kBattleScene);
  EXPECT_TRUE(world.all_of_type<ingame>().at(0)->done) << moves_of(player);
  EXPECT_EQ(engine::prefs().get_int("level", 0), 1);
  EXPECT_EQ(engine::prefs().get_int("tut", 0), 4) << "every step of the tutorial was taken";
}

// The menu after a battle shows what it paid and may hold a pop-up over the play button; the player
// puts it away and plays on.
TEST(AutoPlayer, GoesBackToTheMenuAndStartsTheNextBattle) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(4);
  game::boot(world);
  game::AutoPlayer player(world);
  std::vector<int> scenes;
  driver::play_with_bot(world, player, {3 * kBattleFrames, 2, [&scenes](engine::World& w) {
                                          if (scenes.empty() || scenes.back() != w.scene_index()) {
                                            scenes.push_back(w.scene_index());
                                          }
                                        }});
  ASSERT_EQ(player.battles_finished(), 2) << moves_of(player);
  EXPECT_GE(std::count(scenes.begin(), scenes.end(), game::kBattleScene), 2) << moves_of(player);
  EXPECT_GE(std::count(scenes.begin(), scenes.end(), game::kMenuScene), 1) << moves_of(player);
  EXPECT_GE(engine::prefs().get_int("flevel", 0), 1);
}

// Checked once the drag is over and the drop has been judged.
void expect_landed(const game::AutoPlayer::Placement& placement, const std::string& moves) {
  const tile* cell = placement.cell.get();
  const itemui* piece = placement.piece.get();
  ASSERT_TRUE(cell && piece) << moves;
  EXPECT_TRUE(cell->filled) << cell->object().path() << moves;
  EXPECT_EQ(cell->occupant(), piece) << cell->object().path() << moves;
  EXPECT_EQ(piece->tile.get(), cell) << moves;
}

class DragsLandWhereAimed : public ::testing::TestWithParam<int> {};

TEST_P(DragsLandWhereAimed, APieceDraggedOntoAFreeCellFillsIt) {
  engine::ScopedPreferenceStore prefs;
  engine::prefs().set_int("level", GetParam());
  // A base that holds out leaves the battle long enough for several placements at every level.
  engine::prefs().set_float("hp", 300);
  engine::World world(5);
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  size_t checked = 0;
  int settle = -1;
  for (long frame = 0; frame < kBattleFrames && player.battles_finished() == 0; ++frame) {
    player.act();
    world.step();
    if (checked < player.placements().size() && player.idle() && settle < 0) settle = 2;
    if (settle > 0 && --settle == 0) {
      expect_landed(player.placements()[checked++], moves_of(player));
      settle = -1;
    }
  }
  EXPECT_GE(checked, 2u) << "the battle gave room for placements" << moves_of(player);
}

INSTANTIATE_TEST_SUITE_P(Levels, DragsLandWhereAimed, ::testing::Values(1, 4, 9, 12, 16));

}  // namespace
