// Projectiles: the deck upgrade, the end of a flight and the return to rest, and the contact of each
// kind (plain, piercing, chaining, bomb, dynamite); the enemy projectile.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "combat/bulletenemy.h"
#include "combat_world.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
#include "progress/bonuses_in_play.h"

using combat::bullet;
using combat::enemy;

namespace combat_test {
namespace {

using engine::Vec3;

class ProjectileTest : public CombatWorld {
 protected:
  // Enough that no target dies from the few points a test deals, and above the weight at which a
  // hit still knocks a grunt back, so targets stay where they were put.
  static constexpr float kHealth = 1000;
  float taken(const enemy& unit) const { return kHealth - unit.hp; }
  static bool crit_shown(const enemy& unit) { return unit.crit->get<engine::Animator>()->current_state() == "crit"; }
  // An enemy's body: the sphere that area queries meet.
  static engine::WorldShape body(const enemy& unit) { return unit.object().get<engine::Collider>()->world_shape(); }
  // The distance from a point to the near side of an enemy's body.
  static float gap(Vec3 from, const enemy& unit) {
    // Measured to the surface and not to the centre, because an area query meets an enemy as soon
    // as it touches its sphere. The result is negative for a point inside the body.
    engine::WorldShape sphere = body(unit);
    return engine::distance(from, sphere.center) - sphere.radius;
  }
  // An enemy standing so that the near side of its body is `distance` from `from`, along `side`.
  enemy& standing_at_gap(Vec3 from, float distance, Vec3 side = {1, 0, 0}) {
    // The enemy is first put at the point itself, so that its collider's radius and the offset of
    // its centre can be read. It is then moved until the centre lies at distance plus radius: for
    // a gap of 1 and a radius of, say, 0.5, that is 1.5 along the side. The side must have length
    // 1 for this to hold.
    enemy& unit = standing("grunt", from, kHealth);
    const engine::WorldShape sphere = body(unit);
    const Vec3 centre_offset = sphere.center - unit.transform().position();
    unit.transform().set_position(from + side * (distance + sphere.radius) - centre_offset);
    return unit;
  }
  // The frame after the removal lets the objects go before the next case, whose area queries could
  // otherwise meet them.
  void clear(std::initializer_list<engine::GameObject*> objects) {
    for (engine::GameObject* o : objects) world.destroy(*o);
    frame();
  }
};

struct Reach {
  float gap;  // from the touched enemy or the blast to the near side of the other enemy's body
  bool hit;
};

TEST_F(ProjectileTest, TheDeckUpgradeRaisesTheDamageByATenthALevelAboveOne) {
  struct Case {
    const char* stored;  // "upg13" for the arc, the third deck item
    int level;
    float damage;
  };
  // A level below 1 is never written by the game; stored, it takes nothing away.
  const float highest = 2 + 2 * float((2147483647.0 - 1) * 0.1);
  // At level 4 the arc's damage of 2 becomes 2 + 2 * 3 * 0.1 = 2.6. The key "upg12" belongs to
  // another deck item and changes nothing here. The largest int checks that the arithmetic does
  // not wrap round at the top.
  const Case cases[] = {{nullptr, 0, 2}, {"upg13", 1, 2},  {"upg13", 4, 2.6f},
                        {"upg12", 4, 2}, {"upg13", -7, 2}, {"upg13", 2147483647, highest}};
  for (const Case& c : cases) {
    // A new store for each case, so that a level written by one is not read by the next.
    engine::ScopedPreferenceStore fresh;
    if (c.stored) store(c.stored, c.level);
    // The order matters: the level is stored, then read into the world's bonuses, then the shot is
    // made. Its damage is checked before any frame runs, so the upgrade must already be applied
    // when the copy is made.
    progress::hold_battle_bonuses(world, progress::read_battle_bonuses());  // as the battle's set-up does
    bullet& shot = fire("arc", {0, 0, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(shot.damage, c.damage) << (c.stored ? c.stored : "absent") << " " << c.level;
    world.destroy(shot.object());
    frame();
  }
}

TEST_F(ProjectileTest, AFlightEndsAfterFiveSecondsAndItIsBackAtRestHalfASecondLater) {
  bullet& shot = fire("blaster", {0, 0.1f, -4}, {0, 0.1f, -10});
  // The first frame records the launch position in fpos, the place the shot returns to, and starts
  // the five seconds.
  frame();
  EXPECT_EQ(shot.fpos, (Vec3{0, 0.1f, -4}));
  // The checks stand on both sides of each limit: 4.9 s is still in flight, about 5.07 s is ended
  // but not yet moved, and about 5.57 s is past the return at 5.5 s.
  run(4.9f);
  EXPECT_TRUE(shot.object().active_self());
  run(0.15f);
  EXPECT_FALSE(shot.object().active_self());
  EXPECT_NE(shot.transform().position(), shot.fpos) << "spent where it stopped";
  run(0.5f);
  EXPECT_EQ(shot.transform().position(), shot.fpos);
  EXPECT_FALSE(shot.object().active_self());
}

// A projectile flies the way it faces now: one turned in flight, or launched again the other way.
TEST_F(ProjectileTest, AShotFliesTheWayItFacesEvenWhenTurnedInFlight) {
  bullet& shot = fire("blaster", {0, 0.1f, 0}, {0, 0.1f, 10});
  // The start frame is left out of the measurement; the next one is a plain frame of flight.
  frame();
  const float speed = shot.speed;
  ASSERT_GT(speed, 0);
  const Vec3 before = shot.transform().position();
  frame();
  EXPECT_NEAR(shot.transform().position().z - before.z, speed * engine::World::kDefaultFrame, 1e-4f) << "along +z";
  // Only the rotation changes, with no new launch, so a direction remembered from the start would
  // show up as movement along z.
  shot.transform().set_local_rotation(engine::Quat::look_rotation({1, 0, 0}));
  const Vec3 turned = shot.transform().position();
  frame();
  EXPECT_NEAR(shot.transform().position().x - turned.x, speed * engine::World::kDefaultFrame, 1e-4f) << "along +x";
  EXPECT_NEAR(shot.transform().position().z, turned.z, 1e-4f);
}

TEST_F(ProjectileTest, APlainShotHitsOnceAndEnds) {
  enemy& front = standing("grunt", {0, 0, 3}, kHealth);
  enemy& behind = standing("grunt", {0, 0, 5}, kHealth);
  bullet& shot = fire("blaster", {0, 0.1f, 0}, {0, 0.1f, 10});
  run(1);
  EXPECT_FLOAT_EQ(taken(front), 2);
  EXPECT_FLOAT_EQ(taken(behind), 0);
  EXPECT_FALSE(shot.object().active_self());
}

TEST_F(ProjectileTest, APiercingShotDamagesThreeInARowAndPiercesTwoAgainNextTime) {
  std::vector<enemy*> row;
  // Four enemies for a count of two: the first two contacts each use up a pierce, the third ends
  // the flight, and the fourth proves that it ended.
  for (float z : {3.0f, 5.0f, 7.0f, 9.0f}) row.push_back(&standing("grunt", {0, 0, z}, kHealth));
  bullet& shot = fire("lancer", {0, 0.1f, 0}, {0, 0.1f, 20});
  shot.criter = true;
  run(1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(taken(*row[size_t(i)]), 3) << i;
  EXPECT_FLOAT_EQ(taken(*row[3]), 0) << "the flight ended at the third";
  EXPECT_FALSE(shot.object().active_self());
  // The count is refilled when the flight ends, so the same object can be launched again from the
  // pool.
  EXPECT_EQ(shot.piercecount, 2);
  EXPECT_TRUE(crit_shown(*row[0]));
  EXPECT_FALSE(crit_shown(*row[1])) << "only the first enemy of a critical shot shows the marker";
  EXPECT_FALSE(shot.criter);
  // Launched again as its weapon would: it pierces two again.
  run(0.6f);
  shot.object().set_parent(nullptr, true);
  shot.transform().set_position({0, 0.1f, 0});
  shot.transform().look_at({0, 0.1f, 20});
  // Switched on last, once it is placed and turned, so that the new flight begins from there.
  shot.object().set_active(true);
  run(1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(taken(*row[size_t(i)]), 6) << i;
}

TEST_F(ProjectileTest, AChainTurnsToTheNextEnemyOrLosesAJumpAndEnds) {
  enemy& first = standing("grunt", {0, 0, 3}, kHealth);
  // From the first enemy this is 4 across and 3 along, 5 units in all and well within a jump.
  enemy& second = standing("grunt", {4, 0, 6}, kHealth);
  enemy& aside = standing("grunt", {-8, 0, 14}, kHealth);  // 13 units from the first: too far
  bullet& shot = fire("arc", {0, 0.1f, 0}, {0, 0.1f, 10});
  // The jumps left and the value they are restored from are set together; with lasercount alone,
  // the end of the flight would bring back the template's number.
  shot.lasercount = shot.laserfirst = 1;
  run(1);
  EXPECT_FLOAT_EQ(taken(first), 2);
  EXPECT_FLOAT_EQ(taken(second), 2) << "it turned to the second and ended there";
  EXPECT_FLOAT_EQ(taken(aside), 0);
  EXPECT_FALSE(shot.object().active_self());
  EXPECT_EQ(shot.lasercount, 1) << "restored at the end of the flight";

  // Alone: the query finds only the touched enemy, so the jump is lost and the flight ends there.
  world.destroy(second.object());
  world.destroy(aside.object());
  run(0.6f);
  bullet& lone = fire("arc", {0, 0.1f, 0}, {0, 0.1f, 10});
  run(1);
  // The 2 of the first shot and the 2 of this one: a lone enemy is not hit again by a jump back to
  // itself.
  EXPECT_FLOAT_EQ(taken(first), 4);
  EXPECT_FALSE(lone.object().active_self());
  // The shot ended short of the enemy's centre and did not fly on through it.
  EXPECT_LT(lone.transform().position().z, 3);
}

TEST_F(ProjectileTest, ABombHitsExactlyTwoOfThreeCloseEnemies) {
  enemy& a = standing("grunt", {0, 0, 4}, kHealth);
  // This enemy and the next mirror each other, each about 1.08 units from the touched one, so both
  // are in reach and the bomb's limit of two decides.
  enemy& b = standing("grunt", {0.9f, 0, 4.6f}, kHealth);
  enemy& c = standing("grunt", {-0.9f, 0, 4.6f}, kHealth);
  bullet& shot = fire("mortar", {0, 0.1f, 0}, {0, 0.1f, 4});
  EXPECT_EQ(shot.object().get<engine::Animator>()->current_state(), "bombanim");
  run(1);
  EXPECT_FLOAT_EQ(taken(a), 5);
  // Which of the two takes the blast is left open, so their damage is added up: 5 means one of
  // them was hit, once.
  EXPECT_FLOAT_EQ(taken(b) + taken(c), 5);
  EXPECT_FALSE(shot.object().active_self());
  EXPECT_EQ(shot.bombexpl->object().parent(), nullptr) << "the blast stays where the bomb burst";
  // The expected point is 3.39, in front of the enemy at 4; the tolerance of 0.4 still keeps it on
  // the near side.
  EXPECT_NEAR(shot.bombexpl->transform().position().z, 4 - 0.45f - 0.16f, 0.4f);
}

TEST_F(ProjectileTest, ABombReachesASecondEnemyWithinOneAndAHalfUnitsOfTheOneItTouched) {
  const Vec3 touched_at{0, 0, 4};
  // The inner pair, 1.45 and 1.55, closes in on the limit of 1.5 from both sides; the outer pair
  // shows that the result holds further away.
  for (Reach c : {Reach{1.0f, true}, Reach{1.45f, true}, Reach{1.55f, false}, Reach{2.5f, false}}) {
    SCOPED_TRACE(::testing::Message() << c.gap << " units");
    enemy& touched = standing("grunt", touched_at, kHealth);
    enemy& other = standing_at_gap(touched_at, c.gap);
    // Checks the placing before the shot is fired, so that a wrong distance is not mistaken for a
    // wrong reach.
    ASSERT_NEAR(gap(touched.transform().position(), other), c.gap, 1e-4f);
    bullet& shot = fire("mortar", {0, 0.1f, 0}, {0, 0.1f, 4});
    run(1);
    EXPECT_FLOAT_EQ(taken(touched), 5);
    EXPECT_FLOAT_EQ(taken(other), c.hit ? 5 : 0);
    clear({&touched.object(), &other.object(), &shot.object()});
  }
}

TEST_F(ProjectileTest, AChainJumpsToAnEnemyWithinTenUnitsOfTheOneItTouched) {
  const Vec3 touched_at{0, 0, 3};
  for (Reach c : {Reach{6.0f, true}, Reach{9.95f, true}, Reach{10.05f, false}, Reach{12.0f, false}}) {
    SCOPED_TRACE(::testing::Message() << c.gap << " units");
    enemy& touched = standing("grunt", touched_at, kHealth);
    enemy& other = standing_at_gap(touched_at, c.gap);
    ASSERT_NEAR(gap(touched.transform().position(), other), c.gap, 1e-4f);
    bullet& shot = fire("arc", {0, 0.1f, 0}, {0, 0.1f, 10});
    // One jump only, so the second enemy cannot pass the shot back to the first and spoil its
    // count of 2.
    shot.lasercount = shot.laserfirst = 1;
    // Longer than the other flights get, since the shot may have to cross some ten units more
    // after its first contact.
    run(3);
    EXPECT_FLOAT_EQ(taken(touched), 2);
    EXPECT_FLOAT_EQ(taken(other), c.hit ? 2 : 0);
    EXPECT_FALSE(shot.object().active_self());
    clear({&touched.object(), &other.object(), &shot.object()});
  }
}

// Enemies put around the blast after its first tick take the second and the third where they stand.
TEST_F(ProjectileTest, DynamiteReachesEnemiesWithinThreeUnitsOfTheBlast) {
  standing("brute", {0, 0, 3}, kHealth);
  bullet& shot = fire("dynamo", {0, 0.1f, 0}, {0, 0.1f, 3});
  while (!shot.dynon && world.time() < 5) frame();
  // The wait above also gives up at 5 s of world time, so a shot that never touches fails here and
  // does not hang the test.
  ASSERT_TRUE(shot.dynon);
  const double contact = world.time();
  // Distances are taken from where the blast really is, not from the enemy that was touched; for
  // the dynamite the blast is the centre of the reach.
  const Vec3 blast = shot.bombexpl->transform().position();
  const Reach cases[] = {{2.0f, true}, {2.95f, true}, {3.05f, false}, {4.0f, false}};
  std::vector<enemy*> around;
  for (Reach c : cases) {
    // To either side of the blast in turn, level with it.
    enemy& unit = standing_at_gap(blast, c.gap, around.size() % 2 == 0 ? Vec3{1, 0, 0} : Vec3{-1, 0, 0});
    ASSERT_NEAR(gap(blast, unit), c.gap, 1e-4f);
    around.push_back(&unit);
  }
  // Each placed enemy costs one frame, so four of them take about 0.07 s, while the second tick
  // comes 1 s after contact.
  ASSERT_LT(world.time(), contact + 0.5) << "all in place before the second tick";
  run(3);
  EXPECT_FALSE(shot.dynon);
  for (size_t i = 0; i < around.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << cases[i].gap << " units");
    // They arrived after the tick at contact, so those in reach take the ticks at one and two
    // seconds, 3 each.
    EXPECT_FLOAT_EQ(taken(*around[i]), cases[i].hit ? 6 : 0) << "two ticks of 3";
  }
}

TEST_F(ProjectileTest, DynamiteTicksAtZeroOneAndTwoSecondsAndRestsAtThreeAndAHalf) {
  enemy& near = standing("brute", {0, 0, 3}, kHealth);
  enemy& far = standing("brute", {5, 0, 3}, kHealth);
  bullet& shot = fire("dynamo", {0, 0.1f, 0}, {0, 0.1f, 3});
  double contact = -1;
  while (contact < 0 && world.time() < 5) {
    frame();
    if (shot.dynon) contact = world.time();
  }
  ASSERT_GE(contact, 0);
  EXPECT_FLOAT_EQ(taken(near), 3) << "the first tick comes at contact";
  EXPECT_FALSE(shot.object().child(0)->active_self()) << "the body is hidden";
  EXPECT_TRUE(shot.object().active_self()) << "it flies on, hidden";
  // Runs on to a moment counted from contact, so the checks must come in rising order; an earlier
  // time runs nothing. The small tolerance absorbs the rounding of added-up frame times, which
  // could otherwise cost an extra frame.
  auto at = [&](double t) {
    while (world.time() < contact + t - 1e-6) frame();
  };
  // The 0.02 s margins are slightly more than one frame of 1/60 s, so a stop asked for at 0.98
  // still falls before the tick at 1.
  at(0.98);
  EXPECT_FLOAT_EQ(taken(near), 3);
  at(1.02);
  EXPECT_FLOAT_EQ(taken(near), 6);
  at(2.02);
  EXPECT_FLOAT_EQ(taken(near), 9);
  at(2.98);
  EXPECT_TRUE(shot.dynon);
  EXPECT_TRUE(shot.object().active_self());
  at(3.02);
  EXPECT_FLOAT_EQ(taken(near), 9) << "three ticks only";
  EXPECT_FALSE(shot.dynon);
  EXPECT_FALSE(shot.object().active_self());
  // The body is shown again at the end, or the next launch of this object would be invisible.
  EXPECT_TRUE(shot.object().child(0)->active_self());
  EXPECT_FALSE(shot.bombexpl->is_playing());
  EXPECT_FLOAT_EQ(taken(far), 0);
  // Half a second after the dynamite ended at 3 s, it is back at its launch position.
  at(3.52);
  EXPECT_EQ(shot.transform().position(), shot.fpos);
}

TEST_F(ProjectileTest, ADynamiteFlightCutShortStillLeavesItReadyForTheNext) {
  standing("brute", {0, 0, 3}, kHealth);
  bullet& shot = fire("dynamo", {0, 0.1f, 0}, {0, 0.1f, 3});
  while (!shot.dynon && world.time() < 5) frame();
  ASSERT_TRUE(shot.dynon);
  // Called with two ticks still to come, so the end of the flight itself must undo what the
  // contact changed: the ticking, the hidden body and the playing blast.
  shot.destroytime();  // the 5 s call of an earlier launch, say
  EXPECT_FALSE(shot.dynon);
  EXPECT_TRUE(shot.object().child(0)->active_self());
  EXPECT_FALSE(shot.bombexpl->is_playing());
}

TEST_F(ProjectileTest, AnEnemyProjectileCostsTheBaseAndIgnoresEverythingElse) {
  engine::Template t = loader.load_template("$templates/enemy_shot.json");
  engine::GameObject& wall = world.create("Wall");
  wall.transform().set_local_position({3, 0, 5});
  wall.add_component<engine::BoxCollider>().size = {1, 1, 1};
  // Turned by 180 degrees, it flies down the lane from z 6, through the wall between 5.5 and 4.5,
  // to the base, whose near side is at 1.5.
  engine::GameObject* past_wall = world.instantiate(t, {3, 0, 6}, engine::Quat::euler({0, 180, 0}), nullptr);
  // A Ref turns false once its object is destroyed, which is how the test sees the end of the
  // projectile.
  engine::Ref<engine::GameObject> flying = past_wall;
  run(0.4f);
  EXPECT_TRUE(flying) << "a collider not tagged base is flown through";
  EXPECT_TRUE(host->hits.empty());
  run(0.4f);
  EXPECT_FALSE(flying);
  ASSERT_EQ(host->hits.size(), 1u);
  EXPECT_FLOAT_EQ(host->hits[0].damage, 0.35f);
  // One that never reaches the base is gone 5 s after it first ran.
  engine::Ref<engine::GameObject> lost = world.instantiate(t, {0, 0, 6}, {}, nullptr);
  // Without the turn this one flies up the lane, away from the base. The checks at 4.9 s and 5.1 s
  // close in on its lifetime from both sides.
  run(4.9f);
  EXPECT_TRUE(lost);
  run(0.2f);
  EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace combat_test
