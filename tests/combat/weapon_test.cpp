// Weapons: the gauge and the rate of fire, double shots, fans, critical marks, switching off between
// fights, and the damage that merges, cards and deck upgrades give a weapon's projectiles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat_world.h"
#include "engine/physics/path_agent.h"
#include "engine/ui/image.h"
#include "progress/bonuses_in_play.h"

using combat::bullet;
using combat::enemy;
using combat::shootitem;

namespace combat_test {
namespace {

using engine::GameObject;
using engine::Vec3;

class WeaponTest : public CombatWorld {
 protected:
  // A target far up the lane that stays where it is.
  enemy& target() { return standing("brute", {0, 0, 10}, 1e6f); }
  // Shot times: each frame in which the pool's cursor moved.
  std::vector<double> shot_times(shootitem& gun, float seconds) {
    std::vector<double> times;
    int last = gun.bulletnum;
    for (long f = std::lround(seconds * 60); f > 0; --f) {
      frame();
      if (gun.bulletnum != last) times.push_back(world.time());
      last = gun.bulletnum;
    }
    return times;
  }
  static bool launched(const engine::ObjectRef& entry) { return entry->active_self() && !entry->parent(); }
  static Vec3 heading(const engine::ObjectRef& entry) { return entry->transform().forward(); }
};

TEST_F(WeaponTest, AtImagespeedTwoAShotLeavesEveryHalfSecond) {
  shootitem& gun = weapon("blaster");
  gun.imagespeed = 2;
  gun.multichance = 0;
  target();
  gun.startshootimage();
  double begun = world.time();
  std::vector<double> times = shot_times(gun, 3.01f);
  ASSERT_EQ(times.size(), 6u);
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - begun, 0.5 * double(i + 1), 1e-6) << i;
  // A speed card: 2.1 gauges a second.
  gun.addspeed();
  EXPECT_FLOAT_EQ(gun.imagespeed, 2.1f);
}

TEST_F(WeaponTest, AFullGaugeWaitsForAnEnemyAndUsesNoProjectile) {
  shootitem& gun = weapon("blaster");
  gun.startshootimage();
  run(2);
  EXPECT_FLOAT_EQ(gun.shootimage->fill_amount, 1);
  EXPECT_EQ(gun.bulletnum, 0);
  for (const auto& entry : gun.bullet) EXPECT_FALSE(entry->active_self());
  target();
  EXPECT_EQ(gun.bulletnum, 1) << "the shot leaves in the frame the enemy is there";
  EXPECT_TRUE(launched(gun.bullet[0]));
}

TEST_F(WeaponTest, ADoubleShotUsesTwoEntriesTheSecondAimed25Aside) {
  shootitem& gun = weapon("blaster");
  gun.multichance = 2;  // above any draw
  gun.critchance = 0;
  enemy& brute = target();
  gun.startshootimage();
  std::vector<double> times = shot_times(gun, 0.7f);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(gun.bulletnum, 2);
  ASSERT_TRUE(launched(gun.bullet[0]) && launched(gun.bullet[1]));
  EXPECT_FALSE(gun.bullet[2]->active_self());
  Vec3 at = brute.transform().position();
  Vec3 from = gun.transform().position();
  Vec3 straight = (at - from).normalized();
  EXPECT_NEAR((heading(gun.bullet[0]) - straight).length(), 0, 0.02f);
  Vec3 left = (at + Vec3{-2.5f, 0, 0} - from).normalized(), right = (at + Vec3{2.5f, 0, 0} - from).normalized();
  Vec3 second = heading(gun.bullet[1]);
  EXPECT_TRUE((second - left).length() < 0.02f || (second - right).length() < 0.02f);
}

TEST_F(WeaponTest, BothShotsOfADoubleShotAreCriticalOrNeither) {
  shootitem& gun = weapon("blaster");  // a pool of 15: seven double shots use fresh entries
  gun.multichance = 2;
  gun.critchance = 0.5f;
  gun.imagespeed = 10;
  target();
  gun.startshootimage();
  int critical = 0, plain = 0;
  for (int shot = 0; shot < 7; ++shot) {
    int before = gun.bulletnum;
    while (gun.bulletnum == before) frame();
    bool a = gun.bullet[size_t(before)]->get<bullet>()->criter;
    bool b = gun.bullet[size_t(before + 1)]->get<bullet>()->criter;
    EXPECT_EQ(a, b) << "shot " << shot;
    (a ? critical : plain) += 1;
  }
  EXPECT_GT(critical, 0);
  EXPECT_GT(plain, 0);
}

TEST_F(WeaponTest, AShotgunFiresAFanOfThreeNeverCriticalNeverDouble) {
  shootitem& gun = weapon("scatter");
  gun.bullet.resize(3);
  gun.multichance = 2;
  gun.critchance = 2;
  enemy& brute = target();
  gun.startshootimage();
  run(1.0f / 0.7f - 0.02f);
  EXPECT_FALSE(gun.bullet[0]->active_self());
  run(0.04f);
  EXPECT_EQ(gun.bulletnum, 0) << "a pool of three ends where it started";
  Vec3 from = gun.transform().position(), at = brute.transform().position();
  const float offsets[] = {0, -2.5f, 2.5f};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(launched(gun.bullet[size_t(i)])) << i;
    EXPECT_FALSE(gun.bullet[size_t(i)]->get<bullet>()->criter) << i;
    Vec3 aimed = (at + Vec3{offsets[i], 0, 0} - from).normalized();
    EXPECT_NEAR((heading(gun.bullet[size_t(i)]) - aimed).length(), 0, 0.02f) << i;
  }
}

TEST_F(WeaponTest, SwitchedOffItStaysOffUntilTheNextFight) {
  shootitem& gun = weapon("blaster");
  target();
  gun.startshootimage();
  run(0.3f);
  EXPECT_GT(gun.shootimage->fill_amount, 0);
  gun.shootoff();
  gun.startshootimage();  // a step of the attack walk in the same frame
  EXPECT_FALSE(gun.shooting);
  EXPECT_TRUE(gun.fightoff);
  EXPECT_FLOAT_EQ(gun.shootimage->fill_amount, 0);
  run(1);
  EXPECT_EQ(gun.bulletnum, 0);
  gun.fightoff = false;  // the next fight
  gun.startshootimage();
  EXPECT_TRUE(gun.shooting);
}

TEST_F(WeaponTest, DeckUpgradeMergeAndCardMultiplyTheDamage) {
  store("upg11", 3);                                                      // the blaster's projectiles carry gunnum 1
  progress::hold_battle_bonuses(world, progress::read_battle_bonuses());  // as the battle's set-up does
  shootitem& gun = weapon("blaster");
  gun.multichance = 0;
  gun.dmglevelup();
  gun.adddmg();
  enemy& brute = target();
  float health = brute.hp;
  gun.startshootimage();
  run(1.9f);  // the first shot has landed, the second not yet
  bullet& first = *gun.bullet[0]->get<bullet>();
  EXPECT_NEAR(first.damage, 2 * 1.2f * 2 * 1.1f, 1e-4f);
  EXPECT_NEAR(brute.hp, health - 5.28f, 1e-3f);
  // The entries not launched yet carry the merge and the card already; the upgrade comes at launch.
  EXPECT_NEAR(gun.bullet[5]->get<bullet>()->damage, 2 * 2 * 1.1f, 1e-4f);
}

}  // namespace
}  // namespace combat_test
