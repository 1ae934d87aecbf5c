// Enemies: the entry at speed and the walk, damage numbers, knock-backs, death and what it pays, and
// the attack on the base by hand and with projectiles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat_world.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_agent.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using combat::enemy;

namespace combat_test {
namespace {

using engine::Vec3;

class EnemyTest : public CombatWorld {};

TEST_F(EnemyTest, EntersAtSpeedEightFor065SecondsThenWalksAtItsOwnSpeed) {
  enemy& grunt = spawn("grunt", {0, 0, kLaneTop});
  frame();  // its start: 30 units straight behind, at speed 8
  EXPECT_EQ(grunt.target, (Vec3{0, 0, kLaneTop - 30}));
  EXPECT_EQ(grunt.agent->destination, grunt.target);
  EXPECT_FLOAT_EQ(grunt.agent->speed, 8);
  EXPECT_EQ(grunt.skelanim->current_animation(), "Jump");
  EXPECT_FALSE(grunt.skelanim->is_looping());
  run(0.6f);
  EXPECT_FLOAT_EQ(grunt.agent->speed, 8);
  run(0.1f);
  EXPECT_FLOAT_EQ(grunt.agent->speed, 3);
  EXPECT_EQ(grunt.skelanim->current_animation(), "Walk");
  EXPECT_TRUE(grunt.skelanim->is_looping());
  // 40 frames at 8 units a second from the start frame on, then 3.
  run(1.0f - 0.7f - 1.0f / 60);
  EXPECT_NEAR(grunt.transform().position().z, kLaneTop - 8 * 40 / 60.0f - 3 * 20 / 60.0f, 1e-3f);
}

TEST_F(EnemyTest, FlyersPlayFlyIdleOnlyWhereTheSkeletonHasIt) {
  enemy& bat = spawn("bat", {-2, 0, kLaneTop});
  enemy& wisp = spawn("wisp", {2, 0, kLaneTop});
  frame();
  EXPECT_EQ(bat.skelanim->current_animation(), "FlyIdle");
  EXPECT_FALSE(wisp.skelanim->has_animation("FlyIdle"));
  EXPECT_EQ(wisp.skelanim->current_animation(), "FlyMove") << "its own animation goes on";
  run(0.7f);
  for (enemy* flyer : {&bat, &wisp}) {
    EXPECT_EQ(flyer->skelanim->current_animation(), "FlyMove");
    EXPECT_TRUE(flyer->skelanim->is_looping());
  }
}

TEST_F(EnemyTest, DamageNumbersShowTenTimesTheHitInTurn) {
  enemy& brute = standing("brute", {0, 0, 6}, 100);
  struct Hit {
    float damage;
    const char* shown;
  };
  const Hit hits[] = {{0.35f, "3"}, {2, "20"}, {1.5f, "15"}, {5.28f, "52"}, {0.05f, "0"}};
  size_t pool = brute.dmgtxts.size();
  ASSERT_GE(pool, 2u);
  for (size_t i = 0; i < std::size(hits); ++i) {
    brute.adddamage(hits[i].damage);
    engine::Text& label = *brute.dmgtxts[i % pool];
    EXPECT_EQ(label.text, hits[i].shown) << hits[i].damage;
    const std::string& state = label.object().get<engine::Animator>()->current_state();
    EXPECT_TRUE(state == "dmganim" || state == "dmganim1" || state == "dmganim2") << state;
    EXPECT_EQ(brute.dmgtxtnum, int((i + 1) % pool));
  }
  EXPECT_TRUE(brute.hpslider->object().active_self());
  EXPECT_NEAR(brute.hp, 100 - 0.35f - 2 - 1.5f - 5.28f - 0.05f, 1e-4f);
  // With one label every hit reuses it.
  brute.dmgtxts.resize(1);
  brute.dmgtxtnum = 0;
  brute.adddamage(1);
  brute.adddamage(4);
  EXPECT_EQ(brute.dmgtxts[0]->text, "40");
  EXPECT_EQ(brute.dmgtxtnum, 0);
}

// The mark is the shot's: the hits after it, of the same shot or of others, leave the marker alone.
TEST_F(EnemyTest, TheCriticalMarkerPlaysForTheMarkedHitOnly) {
  enemy& grunt = standing("grunt", {0, 0, 6}, 100);
  engine::Animator& marker = *grunt.crit->get<engine::Animator>();
  grunt.criton = true;
  grunt.adddamage(2);
  EXPECT_EQ(marker.current_state(), "crit");
  EXPECT_FLOAT_EQ(marker.state_time(), 0);
  run(0.1f);
  const std::string state = marker.current_state();
  const float played = marker.state_time();
  ASSERT_GT(played, 0);
  grunt.adddamage(2);
  EXPECT_EQ(marker.current_state(), state);
  EXPECT_FLOAT_EQ(marker.state_time(), played) << "a plain hit does not play the marker again";
  EXPECT_FLOAT_EQ(grunt.hp, 96) << "the same damage either way";
}

TEST_F(EnemyTest, TheHpBarFollowsTheHealthAtTwoBarsASecond) {
  enemy& grunt = standing("grunt", {0, 0, 6}, 10);
  grunt.adddamage(5);  // one step at once, one each frame
  frame();
  EXPECT_NEAR(grunt.hpslider->value, 1 - 2 * 2.0f / 60, 1e-4f);
  run(0.5f);
  EXPECT_FLOAT_EQ(grunt.hpslider->value, 0.5f);
  // At rest on the health, it follows the next hit again.
  grunt.adddamage(2.5f);
  run(0.2f);
  EXPECT_FLOAT_EQ(grunt.hpslider->value, 0.25f);
}

TEST_F(EnemyTest, AHitPushesALightEnemyBackAndAHeavyOneHardlyAtAll) {
  // The knock-back moves 10 units a second toward its point until within 0.25 of it: from 0.45 away
  // that is two frames of 1/6 unit; from 0.05 away nothing.
  struct Case {
    float full_health;
    float moved;
  };
  const Case cases[] = {{10, 2 * 10.0f / 60}, {10.5f, 0}, {4, 2 * 10.0f / 60}};
  for (const Case& c : cases) {
    enemy& unit = standing("grunt", {0, 0, 6}, c.full_health);
    frame();
    float before = unit.transform().position().z;
    unit.adddamage(0.1f);
    run(0.5f);
    EXPECT_NEAR(unit.transform().position().z - before, c.moved, 1e-4f) << c.full_health;
    world.destroy(unit.object());
    frame();
  }
}

TEST_F(EnemyTest, AKillPaysOneCoinOneIconOneKillAndLeavesTheWaveParentAtOnce) {
  enemy& first = standing("grunt", {0, 0, 6}, 2);
  enemy& second = standing("grunt", {1, 0, 6}, 2);
  ASSERT_EQ(wave->child(0), &first.object());
  Vec3 at = first.transform().position();
  first.adddamage(2);  // exactly to 0; its knock-back takes its first step before death stops it
  Vec3 died_at = at + Vec3{0, 0, 10.0f / 60};
  EXPECT_TRUE(first.dead);
  EXPECT_EQ(host->coins, 1);
  ASSERT_EQ(host->coin_icons.size(), 1u);
  EXPECT_NEAR(host->coin_icons[0].z, died_at.z, 1e-5f);
  EXPECT_FLOAT_EQ(host->coin_icons[0].y, 1);
  EXPECT_EQ(cards->deathnum, 1);
  EXPECT_EQ(first.object().parent(), nullptr);
  EXPECT_EQ(wave->child(0), &second.object()) << "weapons aim at the next enemy at once";
  EXPECT_NEAR(first.object().transform().position().z, died_at.z, 1e-5f) << "where it stood, out of the wave";
  run(0.2f);
  EXPECT_NEAR(first.object().transform().position().z, died_at.z, 1e-5f) << "the knock-back ended with it";
  EXPECT_FALSE(first.get<engine::Collider>()->enabled);
  EXPECT_FALSE(first.bodies[0]->active_self());
  EXPECT_TRUE(first.bodies[1]->active_self());
  EXPECT_FALSE(first.hpslider->object().active_self());
  EXPECT_EQ(first.dmgtxts[0]->text, "20") << "the killing hit still shows its number";
  // A dead enemy takes nothing more.
  first.adddamage(3);
  EXPECT_EQ(host->coins, 1);
  EXPECT_EQ(cards->deathnum, 1);
  EXPECT_EQ(first.dmgtxts[1]->text, "");
  engine::Ref<enemy> body = &first;
  run(1.7f);
  EXPECT_TRUE(body);
  run(0.2f);
  EXPECT_FALSE(body) << "removed 2 s after death";
}

TEST_F(EnemyTest, TheBaseIsStruckFirst04SecondsAfterContactThenEvery08Seconds) {
  enemy& grunt = spawn("grunt", {0, 0, 2.6f});
  double contact = -1;
  for (int i = 0; i < 60 && contact < 0; ++i) {
    frame();
    if (grunt.once) contact = world.time();
  }
  ASSERT_GE(contact, 0) << "the grunt reached the base";
  EXPECT_EQ(grunt.skelanim->current_animation(), "Attack");
  EXPECT_TRUE(grunt.skelanim->is_looping());
  EXPECT_EQ(grunt.agent->destination, grunt.target) << "it stops where it stands";
  run(2.5f);
  ASSERT_EQ(host->hits.size(), 3u);
  const double expected[] = {0.4, 1.2, 2.0};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(host->hits[i].time - contact, expected[i], 1.0 / 60 + 1e-6) << i;
    EXPECT_FLOAT_EQ(host->hits[i].damage, 1.0f);
  }
  // Death ends the attack.
  grunt.adddamage(1000);
  run(2);
  EXPECT_EQ(host->hits.size(), 3u);
}

TEST_F(EnemyTest, ARangedEnemyFiresProjectilesThatCostTheBase035) {
  spawn("spitter", {0, 0, 2.6f});
  run(2.0f);
  ASSERT_GE(host->hits.size(), 2u);
  for (const auto& hit : host->hits) EXPECT_FLOAT_EQ(hit.damage, 0.35f);
}

TEST_F(EnemyTest, OnlyTheFirstContactWithTheBaseStartsAnAttack) {
  enemy& grunt = standing("grunt", {0, 0, 6});
  engine::GameObject& other = world.create("Wall");
  other.transform().set_local_position({0, 0, 6});
  other.add_component<engine::BoxCollider>().size = {2, 1, 2};
  run(0.5f);
  EXPECT_FALSE(grunt.once) << "a collider not tagged base starts nothing";
  grunt.agent->stopped = false;
  grunt.agent->set_destination({0, 0, -18});
  double contact = -1;
  for (int i = 0; i < 200 && contact < 0; ++i) {
    frame();
    if (grunt.once) contact = world.time();
  }
  ASSERT_GE(contact, 0);
  // Taken off the base and walked into it again: still the one attack, a strike every 0.8 s.
  run(0.1f);
  grunt.transform().set_position({0, 0, 3});
  grunt.agent->set_destination({0, 0, -18});
  run(3.8f);
  EXPECT_EQ(host->hits.size(), 5u) << "strikes at 0.4, 1.2, 2.0, 2.8 and 3.6 s";
}

}  // namespace
}  // namespace combat_test
