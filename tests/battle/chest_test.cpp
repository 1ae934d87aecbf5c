// The chest by the board: tapping it lays out the offers once and brings the reroll button.
#include "battle/chest.h"
#include "battle_world.h"

namespace battle_test {
namespace {

class Chest : public BattleWorld {
 protected:
  void SetUp() override {
    begin(1);
    lid = &chest->add_component<battle::chest>();
    lid->starter = battle;
    lid->reroll = reroll_button;
    reroll_button->set_active(false);
    battle->lockon();
  }
  battle::chest* lid = nullptr;
};

TEST_F(Chest, OpeningLaysOutTheOffersHidesTheChestAndShowsReroll) {
  lid->on_pointer_down();
  EXPECT_FALSE(chest->active_self());
  EXPECT_TRUE(reroll_button->active_self());
  EXPECT_FALSE(live_offers().empty());
}

TEST_F(Chest, AClosedChestOpensOnlyOnce) {
  lid->open();
  size_t laid = live_offers().size();
  lid->open();
  EXPECT_EQ(live_offers().size(), laid);
}

TEST_F(Chest, TheTutorialHidesRerollAgainWhenItsOffersAreOut) {
  store("tut", 1);
  lid->open();
  EXPECT_FALSE(reroll_button->active_self());
  EXPECT_EQ(live_offers().size(), 3u);
}

}  // namespace
}  // namespace battle_test
