// The coin counter answers what happens to the coins: a purchase floats "-N" away from it, one label a
// purchase, and the counter's coin swells as the coin icon of a kill reaches it.
#include <gtest/gtest.h>

#include <string>

#include "battle/starter.h"
#include "combat/coingo.h"
#include "combat/enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"

namespace {

// Plays purchases and a kill in a booted level 1 battle and checks how the coin counter responds.
// Purchases are judged by the text in the world's draw list, the kill by the state of the
// counter's animator once the flying coin is gone.
class CoinCounter : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::prefs().set_int("level", 1);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    battle = world.all_of_type<battle::starter>().at(0);
  }

  // Builds a new draw list on each call and skips text with zero alpha, so a label that has faded
  // out counts as gone even if its object remains.
  bool drawn(const std::string& text) {
    engine::DrawList list;
    world.service<engine::Drawing>().build(list);
    for (const engine::DrawCommand& c : list.commands()) {
      if (c.kind == engine::DrawCommand::Kind::Text && c.text == text && c.color.a > 0) return true;
    }
    return false;
  }

  engine::ScopedPreferenceStore prefs;
  engine::World world{3};
  battle::starter* battle = nullptr;
};

TEST_F(CoinCounter, EachPurchaseFloatsWhatItTookAwayFromTheCounter) {
  battle->spend(6);
  world.advance(0.1f);
  // Comes 0.1 s after the first purchase, while that label is still floating, so both must be
  // visible together.
  battle->spend(8);
  world.advance(1 / 60.0f);
  EXPECT_TRUE(drawn("-6"));
  EXPECT_TRUE(drawn("-8")) << "a quick second purchase shows its own";
  world.advance(1);
  EXPECT_FALSE(drawn("-6"));
  EXPECT_FALSE(drawn("-8"));
}

TEST_F(CoinCounter, TheCountersCoinSwellsAsAKillsCoinArrives) {
  engine::Animator* counter = world.find_path("/Main Camera/Canvas/CoinIcon")->get<engine::Animator>();
  ASSERT_NE(counter, nullptr);
  battle->fight();
  combat::enemy* foe = nullptr;
  // Waits up to 600 frames, or 10 s, for the wave's first enemy.
  for (int frame = 0; frame < 600 && !foe; ++frame) {
    world.advance(1 / 60.0f);
    if (auto all = world.all_of_type<combat::enemy>(); !all.empty()) foe = all.front();
  }
  ASSERT_NE(foe, nullptr);
  world.advance(0.5f);
  foe->adddamage(foe->hp);
  world.advance(1 / 60.0f);
  ASSERT_FALSE(world.all_of_type<combat::coingo>().empty()) << "the kill's coin is on its way";
  EXPECT_NE(counter->current_state(), "catch");
  // Ends on the frame that finds no coin left, which is what lets the check below demand a state
  // younger than 0.1 s.
  for (int frame = 0; frame < 180 && !world.all_of_type<combat::coingo>().empty(); ++frame) {
    world.advance(1 / 60.0f);
  }
  ASSERT_TRUE(world.all_of_type<combat::coingo>().empty());
  EXPECT_EQ(counter->current_state(), "catch");
  EXPECT_LT(counter->state_time(), 0.1f) << "as it arrived";
}

}  // namespace
