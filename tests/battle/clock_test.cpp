// The battle's clock as a player handles it: the upgrade cards stop it until a card is picked, and
// neither the speed key, the speed button nor the pause dialog restarts it behind them; Resume gives it
// back to whatever held it before; the speed button shows the speed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "combat/upgradecards.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game.h"

namespace {

using engine::GameObject;

// Boots the battle scene, brings it to a chosen moment by pressing its buttons and keys, and
// compares the world's time scale with what should be holding the clock. open_battle has to run
// first, because it fills the battle, hud and cards pointers that the tests and the other helpers
// use. open_cards then feeds kills until the upgrade cards stop the clock, and a test acts behind
// them. Advancing the world while the scale is 0 shows whether anything in the battle still moves.
class BattleClock : public ::testing::Test {
 public:
  // Level 1, three waves, with nothing built.
  void open_battle() {
    engine::prefs().set_int("level", 1);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    battle = world.all_of_type<battle::starter>().at(0);
    hud = world.all_of_type<battle::ingame>().at(0);
    cards = world.all_of_type<combat::upgradecards>().at(0);
  }
  // The first wave walks up to the base and hits it.
  void open_battle_under_attack() {
    open_battle();
    press("/Main Camera/Canvas/BuildPanel/Fight");
    // Stops at the first whole second that finds the health below 75, so the enemies are still at
    // the base when a test goes on. The limit of 60 steps ends the wait if no hit comes, and the
    // assertion below then reports it.
    for (int second = 0; second < 60 && battle->basehp >= 75.0f; ++second) world.advance(1.0f);
    ASSERT_LT(battle->basehp, 75.0f) << "the wave reached the base";
  }
  // Kills that the battle has already counted are kept: with deathnum 2 and deathreq 5 the loop
  // adds two, and the call after it is the fifth, which opens the cards.
  void open_cards() {
    while (cards->deathnum + 1 < cards->deathreq) cards->adddeath();
    // Stands outside the loop so that it runs even when deathnum is already one short of deathreq.
    cards->adddeath();
    ASSERT_FLOAT_EQ(world.time_scale(), 0);
  }
  void press(const std::string& path) {
    GameObject* found = world.find_path(path);
    // A failed ASSERT leaves this helper but not the test that called it, so the test runs on with
    // the failure recorded.
    ASSERT_TRUE(found) << path;
    // The click's result is asserted too, so a button that refuses the click cannot pass for one
    // that had no effect on the clock.
    ASSERT_TRUE(found->get<engine::Button>()->click()) << path;
  }
  void key(const char* name) { ASSERT_TRUE(engine::click_button_for_key(world, name)) << name; }
  std::string speed_label() { return world.find_path("/Main Camera/Canvas/Speed/Label")->get<engine::Text>()->text; }

  // Declared before the world, so it is constructed first and destroyed last, and the world's
  // whole life falls within it.
  engine::ScopedPreferenceStore prefs;
  engine::World world{9};
  battle::starter* battle = nullptr;
  battle::ingame* hud = nullptr;
  combat::upgradecards* cards = nullptr;
};

TEST_F(BattleClock, NothingRestartsTheBattleBehindOpenCards) {
  struct Case {
    const char* what;
    std::function<void(BattleClock&)> act;
  } cases[] = {
      {"the F key", [](BattleClock& t) { t.key("F"); }},
      {"the speed button twice",
       [](BattleClock& t) {
         t.press("/Main Camera/Canvas/Speed");
         t.press("/Main Camera/Canvas/Speed");
       }},
      {"Pause then Resume",
       [](BattleClock& t) {
         t.press("/Main Camera/Canvas/Pause");
         t.press("/Main Camera/Canvas/Quit/Card/Resume");
       }},
      {"Escape twice",
       [](BattleClock& t) {
         t.key("Escape");
         t.key("Escape");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Boots the scene again in the same world for every case, which also points battle, hud and
    // cards at the new scene's objects.
    open_battle_under_attack();
    open_cards();
    // These values are read after the cards have opened, so any later difference comes from the
    // action or from time passing behind the cards.
    const float health = battle->basehp;
    const int wave = battle->wavegen->wavecounter;
    const int enemies = battle->wavegen->wavepos->child_count();
    c.act(*this);
    // Ten seconds are enough for enemies already at the base to do harm if the action had
    // restarted the clock.
    world.advance(10.0f);
    EXPECT_FLOAT_EQ(world.time_scale(), 0);
    EXPECT_FLOAT_EQ(battle->basehp, health);
    EXPECT_EQ(battle->wavegen->wavecounter, wave);
    EXPECT_EQ(battle->wavegen->wavepos->child_count(), enemies);
    EXPECT_FALSE(hud->done || hud->over());
  }
}

// The chosen speed is kept apart from the time scale: the button sets 1.5x, F behind the cards
// sets 1x, F again sets 1.5x, and the pick then applies 1.5 to the clock.
TEST_F(BattleClock, APickedCardGivesTheClockBackToTheChosenSpeed) {
  open_battle_under_attack();
  press("/Main Camera/Canvas/Speed");
  EXPECT_EQ(speed_label(), "1.5x");
  open_cards();
  key("F");
  EXPECT_EQ(speed_label(), "1x");
  key("F");
  cards->healthup();
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f);
}

// Cards and dialog hold the clock independently. First the dialog closes while the cards are open,
// then a card is picked while the dialog is open; the scale returns to 1 when neither is left.
TEST_F(BattleClock, ResumeReturnsToTheCardsPauseAndAPickWaitsForTheDialog) {
  open_battle_under_attack();
  open_cards();
  press("/Main Camera/Canvas/Pause");
  press("/Main Camera/Canvas/Quit/Card/Resume");
  EXPECT_FLOAT_EQ(world.time_scale(), 0) << "the cards still hold the clock";
  press("/Main Camera/Canvas/Pause");
  cards->dmgup();
  EXPECT_FLOAT_EQ(world.time_scale(), 0) << "the dialog still holds the clock";
  press("/Main Camera/Canvas/Quit/Card/Resume");
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

TEST_F(BattleClock, TheSpeedButtonShowsItsSpeedAndResumeKeepsIt) {
  open_battle_under_attack();
  EXPECT_EQ(speed_label(), "1x");
  press("/Main Camera/Canvas/Speed");
  EXPECT_EQ(speed_label(), "1.5x");
  // Escape works both ways here: the first press pauses, the second resumes at the 1.5 chosen
  // before.
  key("Escape");
  EXPECT_FLOAT_EQ(world.time_scale(), 0);
  key("Escape");
  EXPECT_FLOAT_EQ(world.time_scale(), 1.5f);
  press("/Main Camera/Canvas/Speed");
  EXPECT_EQ(speed_label(), "1x");
  EXPECT_FLOAT_EQ(world.time_scale(), 1);
}

// The last kill of a wave may open the cards: the wave's end, victory or the next build phase, waits for
// the pick. Between waves the label names the wave that comes next.
TEST_F(BattleClock, AWaveClearedBehindTheCardsEndsOnlyOnceACardIsPicked) {
  for (bool last : {false, true}) {
    SCOPED_TRACE(last ? "the last wave" : "the first wave");
    open_battle();
    battle::wavegen& waves = *battle->wavegen;
    ASSERT_EQ(waves.totalwaves, 3);
    // Two waves count as fought, so the next fight is the third of three.
    if (last) waves.wavecounter = 2;
    press("/Main Camera/Canvas/BuildPanel/Fight");
    // checkchild has to be set before the enemies are removed; otherwise more could still spawn
    // and the wave would not be cleared.
    for (int second = 0; second < 60 && !waves.checkchild; ++second) world.advance(1.0f);
    ASSERT_TRUE(waves.checkchild) << "every enemy of the wave is out";
    open_cards();
    // Goes from the last child to the first, so a removal cannot shift the children still to be
    // visited.
    for (int i = waves.wavepos->child_count() - 1; i >= 0; --i) world.destroy(*waves.wavepos->child(i));
    world.advance(2.0f);
    EXPECT_FALSE(hud->win->active_self());
    EXPECT_TRUE(battle->fighting());
    cards->ADDCOIN();
    world.advance(0.5f);
    EXPECT_EQ(hud->win->active_self(), last);
    // After the last wave the battle stays in its fighting state with the win panel up; after the
    // first it goes back to the build phase.
    EXPECT_EQ(battle->fighting(), last);
    if (!last) {
      EXPECT_EQ(hud->wavenum->text, "Waves 2/3");
    }
  }
}

}  // namespace
