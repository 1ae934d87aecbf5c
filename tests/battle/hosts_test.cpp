// The battle controller as the host of the layers below it: what the drag and drop and the fight ask
// of it through their interfaces lands on the battle's coins, base, HUD, tutorial and hand.
#include "battle_world.h"
#include "board/build_host.h"
#include "combat/combat_host.h"
#include "combat/upgradecards.h"
#include "engine/ui/button.h"

using battle::ingame;
using battle::starter;
using board::tile;
using combat::upgradecards;

namespace battle_test {
namespace {

// Calls the battle controller through its two host interfaces, as the board and the combat code
// do, and checks the result on the objects behind it. Build calls reach the coins, the warning and
// the tutorial's cells and hand; combat calls reach the base's health, the coins and the scene
// parents.
class Hosts : public BattleWorld {
 protected:
  void SetUp() override { begin(1); }
  board::BuildHost& build() { return *battle; }
  combat::CombatHost& fight() { return *battle; }
};

TEST_F(Hosts, TheBuildHostPaysFromTheWaveGeneratorsCoinsAndWarnsThroughTheHud) {
  EXPECT_EQ(build().coins(), 20);
  build().spend(7);
  EXPECT_EQ(waves->coinstart, 13);
  EXPECT_EQ(build().coins(), 13);
  EXPECT_EQ(coin_label->text, "13");
  build().warncoin();
  EXPECT_TRUE(warning_shown(ingame::kCoinWarning));
  // Detaches the generator to show that coins() copes with a null reference and answers 0.
  battle->wavegen = nullptr;
  EXPECT_EQ(build().coins(), 0) << "without a wave generator nothing can be bought";
}

TEST_F(Hosts, TheTutorialsAnswersOpenTheFightOrLeaveTheLastPlacement) {
  engine::Button& button = *fight_button;
  std::vector<tile*> cells = cells_of(1);
  for (tile* t : cells) tutorial->tiles.emplace_back(t);
  // The last placement's cell is also one of the tiles, so closing them all closes it too and
  // tutorial_merged has to open it again.
  tutorial->tile2 = cells[5];
  // Switched off first, so the check below proves that tutorial_placed enables the button.
  button.interactable = false;
  build().tutorial_placed();
  EXPECT_TRUE(button.enabled && button.interactable);
  for (tile* t : cells) EXPECT_FALSE(accepts_drops(*t)) << "no cell takes a drop until the fight";
  EXPECT_EQ(state_of(*hand), "handfightbtn");
  build().tutorial_merged();
  for (tile* t : cells) EXPECT_EQ(accepts_drops(*t), t == cells[5]) << "only the last placement's cell";
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(state_of(*hand), "handtut2");
}

TEST_F(Hosts, TheCombatHostHitsAndHealsTheBasePaysCoinsAndNamesTheWaveParentAndTheBoard) {
  fight().hit_base(starter::kWalkerHit);
  EXPECT_FLOAT_EQ(battle->basehp, kHealth - starter::kWalkerHit);
  fight().hit_base(starter::kProjectileHit);
  EXPECT_FLOAT_EQ(battle->basehp, kHealth - starter::kWalkerHit - starter::kProjectileHit);
  // Heals by more than the two hits took, so the result must stop at kHealth.
  fight().heal_base(10);
  EXPECT_FLOAT_EQ(battle->basehp, kHealth) << "never above the health the battle started with";
  fight().pay_coins(1);
  EXPECT_EQ(waves->coinstart, 21);
  EXPECT_EQ(state_of(*coin_pop), "scale");
  EXPECT_EQ(fight().wave_parent(), wave_parent);
  waves->wavepos = nullptr;
  EXPECT_EQ(fight().wave_parent(), nullptr);
  EXPECT_EQ(fight().board_root(), battle->hex.get());
}

TEST_F(Hosts, TheUpgradeCardsAndTheDragAndDropFindTheirHostOnTheirObject) {
  // Compares interface pointers, so the stored host must be this very battle controller.
  EXPECT_EQ(battle->get<upgradecards>()->starter.get(), &fight());
  EXPECT_EQ(drag->starter.get(), &build());
}

}  // namespace
}  // namespace battle_test
