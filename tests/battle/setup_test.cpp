// Set-up by level: which layout and core piece show, the tutorial counter, closed cells.
#include <algorithm>

#include "battle_world.h"

using board::itemui;
using board::tile;

namespace battle_test {
namespace {

using BattleSetUp = BattleWorld;

// This counts each object's own switch, not whether its parents are active too.
int active_count(const std::vector<engine::GameObject*>& objects) {
  return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](auto* o) { return o->active_self(); }));
}

TEST_F(BattleSetUp, TutorialLevelRestartsTheCounterAndUsesTheFirstCorePiece) {
  // The counter starts at 3 so that the 1 expected below proves a restart; level 0 does this,
  // while level 1 in the next test keeps its stored 4.
  begin(0, /*tut=*/3);
  EXPECT_EQ(stored("tut"), 1);
  EXPECT_TRUE(propels[0]->active_self());
  EXPECT_EQ(active_count(propels), 1);
  EXPECT_EQ(battle->propelmain.get(), propels[0]->get<itemui>());
  EXPECT_TRUE(hand->object().active_self());
  EXPECT_EQ(state_of(*hand), "handchestopen");
}

TEST_F(BattleSetUp, LaterLevelsLeaveTheCounterAndShowOneCorePiece) {
  begin(1, /*tut=*/4);
  EXPECT_EQ(stored("tut"), 4);
  // Which core piece is shown is left open on later levels; only that there is exactly one, and
  // that propelmain refers to an active one.
  EXPECT_EQ(active_count(propels), 1);
  ASSERT_TRUE(battle->propelmain);
  EXPECT_TRUE(battle->propelmain->object().active_self());
  EXPECT_FALSE(hand->object().active_self());
}

TEST_F(BattleSetUp, CorePieceStandsOnTheLayoutsCoreCell) {
  begin(1);
  itemui* core = battle->propelmain.get();
  ASSERT_TRUE(core);
  tile* cell = cells_of(1)[0];
  EXPECT_EQ(core->tile.get(), cell);
  EXPECT_FLOAT_EQ(core->transform().position().x, cell->transform().position().x);
  EXPECT_FLOAT_EQ(core->transform().position().z, cell->transform().position().z);
  // Only x and z follow the cell; the height is a fixed 0.1.
  EXPECT_FLOAT_EQ(core->transform().position().y, 0.1f);
}

TEST_F(BattleSetUp, ShowsCoinsAndFullHealth) {
  // Health is stored before begin because set-up reads it then. Current and full health both take
  // the stored value, so the bar stands at 1, and the label keeps the half, unlike the plain "75"
  // in the next test.
  engine::prefs().set_float("hp", 80.5f);
  begin(1);
  EXPECT_EQ(coin_label->text, "20");
  EXPECT_FLOAT_EQ(battle->basehp, 80.5f);
  EXPECT_FLOAT_EQ(battle->basefhp, 80.5f);
  EXPECT_FLOAT_EQ(bar->value, 1.0f);
  EXPECT_EQ(bar_label->text, "80.5");
  EXPECT_EQ(battle->wavegen.get(), waves);
  EXPECT_TRUE(battle->upgradecards);
}

TEST_F(BattleSetUp, DefaultHealthReadsAsAWholeNumber) {
  begin(1);
  EXPECT_EQ(bar_label->text, "75");
}

struct LevelCase {
  int level;
  int layout;
};

// A stored level with no layout shows the nearest one; the stored value stays as it was.
class LayoutByLevel : public BattleWorld, public ::testing::WithParamInterface<LevelCase> {};

// The level is held within the layouts there are, 0 to 2 in this fixture: 9 shows layout 2 and -4
// shows layout 0, while the stored level remains 9 or -4.
TEST_P(LayoutByLevel, ShowsOneLayout) {
  begin(GetParam().level);
  EXPECT_EQ(active_count(layouts), 1);
  EXPECT_TRUE(layouts[GetParam().layout]->active_self());
  EXPECT_EQ(stored("level"), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, LayoutByLevel,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{1, 1}, LevelCase{2, 2}, LevelCase{9, 2},
                                           LevelCase{-4, 0}));

TEST_F(BattleSetUp, LevelOneClosesNoCell) {
  begin(1);
  run(2);
  EXPECT_EQ(blocked_count(), 0);
}

TEST_F(BattleSetUp, LevelTwoAndAboveCloseCellsAmongTheFirstShuffledAfterAQuarterSecond) {
  begin(3);
  ASSERT_EQ(battle->tiles.size(), static_cast<size_t>(kCellsPerLayout));
  // The checks at 0.2 and 0.3 seconds bracket the quarter-second delay.
  run(0.2f);
  EXPECT_EQ(blocked_count(), 0);
  run(0.1f);
  EXPECT_GE(blocked_count(), 1);
  for (size_t i = 0; i < battle->tiles.size(); ++i) {
    tile* cell = battle->tiles[i].get();
    EXPECT_EQ(cell->object().child(0)->active_self(), cell->blocked);
    if (cell->blocked) {
      // At most three cells close and they are taken from the front of the shuffled list, so a
      // blocked cell at index 3 or later would be wrong.
      EXPECT_LT(i, 3u);
    }
  }
}

TEST_F(BattleSetUp, BlockonClosesOneTwoOrThreeCells) {
  begin(1);
  const std::vector<tile*> cells = cells_of(1);
  int seen[4] = {};
  for (int round = 0; round < 300; ++round) {
    // Each round starts with no blocked cell and the full list, so the count belongs to that
    // round's blockon alone.
    for (tile* cell : cells) cell->blocked = false;
    battle->tiles.assign(cells.begin(), cells.end());
    battle->blockon();
    int closed = blocked_count();
    ASSERT_GE(closed, 1);
    ASSERT_LE(closed, 3);
    ++seen[closed];
  }
  // If one, two and three came equally often, each would be seen about 100 times in 300 rounds;
  // the bound of 60 leaves ample room for chance.
  for (int closed = 1; closed <= 3; ++closed) EXPECT_GT(seen[closed], 60) << closed;
}

TEST_F(BattleSetUp, FilledCellsAmongTheFirstAreSkippedNotReplaced) {
  begin(2);
  // The cells are filled after set-up but before the delayed closing. None may close afterwards,
  // which shows that a filled cell uses up its turn and the fourth cell is not taken instead.
  for (int i = 0; i < 3; ++i) battle->tiles[i]->filled = true;
  run(0.3f);
  EXPECT_EQ(blocked_count(), 0);
}

TEST_F(BattleSetUp, CellsOfTheShownLayoutOnlyAreCandidates) {
  begin(2);
  std::vector<tile*> shown = cells_of(2);
  for (const auto& cell : battle->tiles) EXPECT_NE(std::find(shown.begin(), shown.end(), cell.get()), shown.end());
}

TEST_F(BattleSetUp, BlockTakesNoMoreCellsThanTheListHolds) {
  begin(1);
  battle->tiles = {cells_of(1)[2]};
  // Three are asked for and the list holds one: that one closes and the loop must stop at the end
  // of the list.
  battle->block(3);
  EXPECT_TRUE(cells_of(1)[2]->blocked);
  EXPECT_EQ(blocked_count(), 1);
}

}  // namespace
}  // namespace battle_test
