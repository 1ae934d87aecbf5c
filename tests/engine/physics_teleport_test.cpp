// Placing an object without sweeping it: a teleport through an enemy, into it, from inside a trigger
// callback, and queries right after one; and which components hear trigger events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace {

using engine::Collider;
using engine::Component;
using engine::GameObject;
using engine::Physics;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;
using Log = std::vector<std::string>;

// Writes what it hears to a log it does not own, then runs the test's own hook. Both may be left
// unset. The line is logged first, so whatever the hook changes, the order of the log stays that
// of the calls.
class Listener : public Component {
 public:
  Log* log = nullptr;
  std::function<void(Listener&)> on_enter;
  void on_trigger_enter(Collider& other) override {
    if (log) log->push_back(object().name + ": enter " + other.object().name);
    if (on_enter) on_enter(*this);
  }
  void on_trigger_exit(Collider& other) override {
    if (log) log->push_back(object().name + ": exit " + other.object().name);
  }
  static void describe(engine::Describe<Listener>&) {}
};

// Takes its hooks from its base only.
class InheritedListener : public Listener {
 public:
  static void describe(engine::Describe<InheritedListener>&) {}
};

// Moves by setting the position each physics step, which is an ordinary move and therefore swept,
// unlike a teleport.
class Flyer : public Component {
 public:
  Vec3 velocity;
  void fixed_update() override {
    transform().set_local_position(transform().local_position() + velocity * World::kPhysicsStep);
  }
};

// Members are destroyed in reverse order, so the log and the type registry, declared before the
// world, outlive the world and the listeners in it that point to the log.
struct Teleport : ::testing::Test {
  Log log;
  engine::TypeRegistry types;
  World world{1, types};
  Physics& physics = world.service<Physics>();

  GameObject& enemy(const std::string& name, Vec3 at) {
    GameObject& o = world.create(name);
    o.layer = 8;
    o.transform().set_local_position(at);
    o.add_component<SphereCollider>().radius = 0.5f;
    o.add_component<Listener>().log = &log;
    return o;
  }
  // The shot is the trigger of each pair here; the enemies are plain colliders, and two of those
  // would give no events.
  GameObject& shot(Vec3 at) {
    GameObject& o = world.create("shot");
    o.transform().set_local_position(at);
    auto& c = o.add_component<SphereCollider>();
    c.radius = 0.1f;
    c.trigger = true;
    o.add_component<Listener>().log = &log;
    return o;
  }
  // One frame of one physics step. The log is cleared first, so the result holds that step's
  // events only, and a test that needs several steps must gather them itself.
  Log step() {
    log.clear();
    world.step(World::kPhysicsStep);
    return log;
  }
};

// Both cases go from x = -3 to x = 3 past an enemy at 0. The radii add up to 0.6, so neither end
// touches it and only a sweep between them can find a contact.
TEST_F(Teleport, AJumpAcrossAnEnemyIsSweptButATeleportIsNot) {
  struct Case {
    const char* name;
    bool teleport;
    Log after_jump;
  };
  const Case cases[] = {
      {"moved by hand", false, {"enemy: enter shot", "shot: enter enemy"}},
      {"teleported", true, {}},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that no contact or filed position carries over. The log is
    // shared and must be cleared by hand.
    World fresh{1, types};
    log.clear();
    GameObject& e = fresh.create("enemy");
    e.layer = 8;
    e.add_component<SphereCollider>().radius = 0.5f;
    e.add_component<Listener>().log = &log;
    GameObject& s = fresh.create("shot");
    s.transform().set_local_position({-3, 0, 0});
    auto& body = s.add_component<SphereCollider>();
    body.radius = 0.1f;
    body.trigger = true;
    s.add_component<Listener>().log = &log;
    // Files the shot at x = -3, which gives the sweep of the next step its starting point.
    fresh.step(World::kPhysicsStep);
    ASSERT_EQ(log, Log{}) << c.name;
    if (c.teleport) {
      fresh.service<Physics>().teleport(s, {3, 0, 0});
    } else {
      s.transform().set_position({3, 0, 0});
    }
    fresh.step(World::kPhysicsStep);
    EXPECT_EQ(log, c.after_jump) << c.name;
    EXPECT_EQ(s.transform().position(), (Vec3{3, 0, 0})) << c.name;
    log.clear();
    fresh.step(World::kPhysicsStep);
    // Two lines, one exit for each side. After a teleport there was no contact to end.
    EXPECT_EQ(log.size(), c.teleport ? 0u : 2u) << c.name;  // the swept contact ends
  }
}

TEST_F(Teleport, IntoAnEnemyEntersAtTheNextStepAndLeavesNormally) {
  enemy("enemy", {0, 0, 0});
  GameObject& s = shot({-3, 0, 0});
  step();
  // 0.2 from the enemy's centre is well within the 0.6 at which the two touch. The teleport itself
  // logs nothing; the step after it finds the overlap.
  physics.teleport(s, {0.2f, 0, 0});
  EXPECT_EQ(step(), (Log{"enemy: enter shot", "shot: enter enemy"}));
  // The contact goes on, but the listener does not log stays.
  EXPECT_EQ(step(), Log{});
  physics.teleport(s, {-3, 0, 0});
  EXPECT_EQ(step(), (Log{"enemy: exit shot", "shot: exit enemy"}));
}

TEST_F(Teleport, FromItsOwnEnterCallbackNoEnemyOnTheWayBackIsHit) {
  // The shot flies +x into the target at x = 0; the hit sends it back to x = -10, across a second
  // enemy at x = -5 that it meets again only when it flies there, 11 steps later.
  enemy("target", {0, 0, 0});
  enemy("bystander", {-5, 0, 0});
  GameObject& s = shot({-1, 0, 0});
  // 20 units per second is 0.4 per step of 0.02 s, so the shot comes within 0.6 of the target
  // almost at once.
  s.add_component<Flyer>().velocity = {20, 0, 0};
  int hits = 0;
  s.get<Listener>()->on_enter = [&](Listener& self) {
    ++hits;
    // Called while the step's events are being dispatched. Were the way back swept, it would cross
    // x = -5 and the bystander would log an enter.
    self.world().service<Physics>().teleport(self.object(), {-10, 0, 0});
  };
  Log all;
  // Five steps bring the shot back to x = -8.4 at the furthest, short of the -5.6 where it would
  // touch the bystander by flying.
  for (int i = 0; i < 5; ++i) {
    Log l = step();
    all.insert(all.end(), l.begin(), l.end());
  }
  EXPECT_EQ(hits, 1);
  for (const std::string& line : all) EXPECT_EQ(line.find("bystander"), std::string::npos) << line;
}

TEST_F(Teleport, QueriesFindItAtOnceWhereItNowIs) {
  GameObject& e = enemy("enemy", {0, 0, 0});
  step();
  // No step runs between this and the queries below, so they must go by the new position and not
  // by the place filed in the last step.
  physics.teleport(e, {20, 0, 0});
  EXPECT_TRUE(physics.overlap_sphere({0, 0, 0}, 1).empty());
  auto near = physics.overlap_sphere({20, 0, 0}, 1);
  ASSERT_EQ(near.size(), 1u);
  // A query that covers both the filed place and the new one reports it once.
  EXPECT_EQ(physics.overlap_sphere({10, 0, 0}, 11).size(), 1u);
  auto hit = physics.raycast({{20, 10, 0}, {0, -1, 0}}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name, "enemy");
  // This ray runs along the x axis through both x = 20 and x = 0, and still gives one hit.
  EXPECT_EQ(physics.raycast_all({{30, 0, 0}, {-1, 0, 0}}, 100).size(), 1u);
  step();
  // The step files the enemy at its new place, and the old entry must not remain beside it.
  EXPECT_EQ(physics.overlap_sphere({10, 0, 0}, 11).size(), 1u);
}

TEST_F(Teleport, ChildrenTravelWithTheirParent) {
  enemy("enemy", {0, 0, 0});
  GameObject& holder = world.create("holder");
  holder.transform().set_local_position({-3, 0, 0});
  GameObject& s = shot({-3, 0, 0});
  // Parenting keeps the shot where it is in the world, at the holder's own position, which is why
  // it ends at x = 3 below.
  s.set_parent(&holder);
  step();
  // The holder has no collider; it is the shot beneath it that must cross the enemy without a
  // sweep.
  physics.teleport(holder, {3, 0, 0});
  EXPECT_EQ(step(), Log{});
  EXPECT_EQ(s.transform().position(), (Vec3{3, 0, 0}));
}

TEST_F(Teleport, TriggerHooksReachTypesThatDeclareThemOrInheritThem) {
  engine::register_physics_types(types);
  types.add<Listener>("Listener");
  types.add<InheritedListener>("InheritedListener");
  EXPECT_EQ(types.find(typeid(SphereCollider))->trigger_hooks, 0);
  // An exact match: the stay hook, which the listener does not override, must leave no bit.
  EXPECT_EQ(types.find(typeid(Listener))->trigger_hooks, engine::kTriggerEnter | engine::kTriggerExit);
  GameObject& e = enemy("enemy", {0, 0, 0});
  e.add_component<InheritedListener>().log = &log;
  shot({0, 0, 0});
  // The enemy's line comes twice, once from its own listener and once from the one that only
  // inherits the hooks.
  EXPECT_EQ(step(), (Log{"enemy: enter shot", "enemy: enter shot", "shot: enter enemy"}));
}

}  // namespace
