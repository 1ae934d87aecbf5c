// The boss bar of the battle scene is on screen exactly while a boss of the last group lives, and its
// fill follows what the whole group has left.
#include <gtest/gtest.h>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "combat/enemy.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game.h"

namespace {

class BossBar : public ::testing::Test {
 protected:
  // A battle of level 10 about to fight its seventh wave: one grunt, then the twins 3.5 s apart.
  void SetUp() override {
    engine::prefs().set_int("level", 10);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    battle = world.all_of_type<battle::starter>().at(0);
    waves = battle->wavegen.get();
    ASSERT_NE(waves, nullptr);
    waves->wavecounter = 6;
    waves->wave7num = 1;
    waves->wave7delay = 0.5f;
    panel = world.find_path("/Main Camera/Canvas/BossBar/Panel");
    ASSERT_NE(panel, nullptr);
    bar = world.find_path("/Main Camera/Canvas/BossBar/Panel/Bar")->get<engine::Slider>();
  }

  bool shown() const { return panel->active_in_hierarchy(); }
  void frame() { world.advance(1 / 60.0f); }
  combat::enemy& boss(size_t i) const { return *waves->boss_group().at(i).get(); }

  engine::ScopedPreferenceStore prefs;
  engine::World world{5};
  battle::starter* battle = nullptr;
  battle::wavegen* waves = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Slider* bar = nullptr;
};

TEST_F(BossBar, ShowsWhileABossOfTheGroupLives) {
  EXPECT_FALSE(shown()) << "no boss in the build phase";
  battle->fight();
  world.advance(0.25f);
  EXPECT_FALSE(shown()) << "the wave's grunt is no boss";

  world.advance(0.3f);
  ASSERT_EQ(waves->boss_group().size(), 1u);
  EXPECT_TRUE(shown()) << "the first twin has come";
  EXPECT_EQ(world.find_path("/Main Camera/Canvas/BossBar/Panel/Name")->get<engine::Text>()->text, "Twins");
  EXPECT_FLOAT_EQ(bar->value, 1);

  combat::enemy& first = boss(0);
  first.adddamage(first.fhp / 2);
  world.advance(1);
  EXPECT_FLOAT_EQ(bar->value, 0.5f) << "half the first twin's health is gone";

  world.advance(3);
  ASSERT_EQ(waves->boss_group().size(), 2u);
  combat::enemy& second = boss(1);
  world.advance(1);
  EXPECT_NEAR(bar->value, (first.fhp / 2 + second.fhp) / (first.fhp + second.fhp), 1e-4f);

  first.adddamage(first.fhp);
  frame();
  EXPECT_TRUE(shown()) << "the second twin still walks";
  second.adddamage(second.fhp);
  frame();
  EXPECT_FALSE(shown()) << "the whole group has fallen";
}

}  // namespace
