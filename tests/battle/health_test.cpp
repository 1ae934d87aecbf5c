// Base health: hits, the bar and its label, the clamp at 0 and the one report of defeat.
#include <climits>

#include "engine/view/screen.h"

#include "battle_world.h"

namespace battle_test {
namespace {

// Calls the battle controller's health and coin methods directly and checks the stored number, the
// bar, the label and the side effects together. The tests write basehp or coinstart themselves to
// reach an edge, then call the method that should clamp the value and refresh the display.
class Health : public BattleWorld {
 protected:
  void SetUp() override { begin(1); }
};

// A walker's hit takes 1 and a projectile's 0.35; health, label and defeats are the values
// expected afterwards.
struct HitCase {
  const char* name;
  float start;
  int walker_hits;
  int projectile_hits;
  float health;
  const char* label;
  int defeats;
};

TEST_F(Health, HitsLowerTheBaseAndTheBar) {
  const HitCase cases[] = {
      {"one walker", 75, 1, 0, 74, "74", 0},           {"three projectiles", 75, 0, 3, 75 - 3 * 0.35f, "73", 0},
      {"projectile past zero", 0.3f, 0, 1, 0, "0", 1}, {"hits after defeat", 0.3f, 2, 2, 0, "0", 1},
      {"walker exactly to zero", 1, 1, 0, 0, "0", 1},
  };
  // Three projectiles leave 73.95, which the label cuts to 73. With 0.3 left, the first of four
  // hits ends at 0 and reports defeat, and the other three must not raise the count.
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    battle->basehp = c.start;
    battle->basefhp = kHealth;
    // The cases share one battle, so the defeat panel and the stored count are cleared before
    // each.
    defeat->set_active(false);
    store("lost", 0);
    for (int i = 0; i < c.walker_hits; ++i) battle->basehit();
    for (int i = 0; i < c.projectile_hits; ++i) battle->basehit1();
    EXPECT_FLOAT_EQ(battle->basehp, c.health);
    EXPECT_FLOAT_EQ(bar->value, c.health / kHealth);
    EXPECT_EQ(bar_label->text, c.label);
    EXPECT_EQ(defeat->active_self(), c.defeats > 0);
    EXPECT_EQ(stored("lost"), c.defeats) << "each defeat counts once";
  }
}

TEST_F(Health, AHitShakesTheCameraAndAHitAfterDefeatDoesNot) {
  battle->basehit1();
  EXPECT_FLOAT_EQ(shake->stress, 0.2f);
  // Cleared so that a shake from the second hit would be visible.
  shake->stress = 0;
  battle->basehp = 0;
  battle->basehit();
  EXPECT_FLOAT_EQ(shake->stress, 0);
}

TEST_F(Health, AHitBuzzesThePhoneAndAHitAfterDefeatDoesNot) {
  engine::Screen& screen = world.service<engine::Screen>();
  battle->basehit();
  EXPECT_EQ(screen.take_vibration(), 40);
  battle->basehp = 0;
  battle->basehit();
  // Taking the vibration also clears it, so 0 here means the second hit asked for none.
  EXPECT_EQ(screen.take_vibration(), 0);
}

TEST_F(Health, HpupdateWritesTheHealthAsAFloatWithoutTheDefeatTest) {
  battle->basehp = 75 - 3 * 0.35f;
  battle->hpupdate();
  EXPECT_EQ(bar_label->text, "73.95");
  battle->basehp = 0;
  battle->hpupdate();
  EXPECT_EQ(bar_label->text, "0");
  EXPECT_FALSE(defeat->active_self());
}

TEST_F(Health, HealingThroughUpdhpRefreshesTheBar) {
  battle->basehp = 70;
  battle->updhp();
  EXPECT_FLOAT_EQ(bar->value, 70 / kHealth);
  EXPECT_EQ(bar_label->text, "70");
}

// A stored maximum of 0 would divide by zero; the bar shows empty instead.
TEST_F(Health, ABaseWithoutAMaximumShowsAnEmptyBar) {
  battle->basefhp = 0;
  battle->basehp = 5;
  battle->updhp();
  EXPECT_FLOAT_EQ(bar->value, 0);
  EXPECT_EQ(bar_label->text, "5");
}

TEST_F(Health, CoinsAddWithAPopAndSubtractWithout) {
  battle->addcoin(10);
  EXPECT_EQ(waves->coinstart, 30);
  EXPECT_EQ(coin_label->text, "30");
  EXPECT_EQ(state_of(*coin_pop), "scale");
  // Lets the pop from addcoin age by a second; its state time would be near 0 again if deccoin had
  // replayed it.
  run(1);
  battle->deccoin(25);
  EXPECT_EQ(waves->coinstart, 5);
  EXPECT_EQ(coin_label->text, "5");
  EXPECT_GT(coin_pop->state_time(), 0.5f) << "deccoin restarted the pop";
}

// In a release build an int that wraps turned 20 coins minus -2147483648 into -2147483629.
TEST_F(Health, CoinsStopAtTheEndsOfTheirRange) {
  // Results beyond the int range stop at its end: -5 minus 2147483647 would be -2147483652, so it
  // stays at INT_MIN. Inside the range nothing is clamped, and 20 minus 25 gives a balance of -5.
  struct Case {
    int start;
    bool add;
    int coin;
    int result;
  } cases[] = {{20, true, INT_MAX, INT_MAX},  {0, true, INT_MAX, INT_MAX},  {20, false, INT_MIN, INT_MAX},
               {-5, false, INT_MAX, INT_MIN}, {INT_MIN, true, -1, INT_MIN}, {20, false, 25, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << (c.add ? " + " : " - ") << c.coin);
    waves->coinstart = c.start;
    c.add ? battle->addcoin(c.coin) : battle->deccoin(c.coin);
    EXPECT_EQ(waves->coinstart, c.result);
    EXPECT_EQ(coin_label->text, std::to_string(c.result));
  }
}

}  // namespace
}  // namespace battle_test
