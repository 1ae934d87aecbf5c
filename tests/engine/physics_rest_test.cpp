// Colliders at rest: unchanged for 8 physics steps, they are kept filed in a grid of their own, and
// every contact and query treats them as before; whatever changes one (a move, a new size or layer,
// switching it off, destroying it) takes it out at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "support/trigger_recorder.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;

using Log = std::vector<std::string>;

using Recorder = test_support::TriggerRecorder;

// A world of a few colliders, each with a recorder.
struct Scene {
  Log log;
  engine::TypeRegistry types;
  World world{1, types};
  Physics& physics = world.service<Physics>();

  template <class C = SphereCollider>
  C& make(const std::string& name, Vec3 at, bool trigger, int layer = 0) {
    GameObject& o = world.create(name);
    o.layer = layer;
    o.transform().set_local_position(at);
    auto& c = o.add_component<C>();
    c.trigger = trigger;
    o.add_component<Recorder>().log = &log;
    return c;
  }
  Log step() {
    log.clear();
    world.step(World::kPhysicsStep);
    return log;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  static void move(Collider& c, Vec3 to) { c.object().transform().set_local_position(to); }
};

struct PhysicsRest : Scene, ::testing::Test {};

TEST_F(PhysicsRest, AColliderRestsAfterEightUnchangedSteps) {
  make<BoxCollider>("cell", {0, 0, 0}, false);
  auto& shot = make("shot", {5, 0, 0}, true);
  step();  // the first step files both where they appear
  steps(7);
  EXPECT_EQ(physics.resting_count(), 0u);
  step();
  EXPECT_EQ(physics.resting_count(), 2u);
  for (int i = 0; i < 10; ++i) {
    move(shot, {5.0f + float(i + 1), 0, 0});
    step();
    EXPECT_EQ(physics.resting_count(), 1u);  // the cell
  }
}

TEST_F(PhysicsRest, ContactsWithAndBetweenRestingCollidersAreThoseOfMovingOnes) {
  auto& zone = make<BoxCollider>("zone", {0, 0, 0}, true);
  zone.size = {2, 2, 2};
  make<BoxCollider>("wall", {0, 0, 0.9f}, false);  // touches the zone, off the shot's line
  auto& shot = make("shot", {6, 0, 0}, true);
  shot.radius = 0.2f;
  EXPECT_EQ(step(), (Log{"zone: enter wall", "wall: enter zone"}));
  steps(10);
  ASSERT_EQ(physics.resting_count(), 3u);
  EXPECT_EQ(step(), (Log{"zone: stay wall", "wall: stay zone"}));

  // A moving collider enters, stays in and leaves the resting zone.
  move(shot, {0, 0, 0});
  EXPECT_EQ(step(), (Log{"zone: stay wall", "wall: stay zone", "zone: enter shot", "shot: enter zone"}));
  EXPECT_EQ(step(), (Log{"zone: stay wall", "wall: stay zone", "zone: stay shot", "shot: stay zone"}));
  move(shot, {6, 0, 0});
  EXPECT_EQ(step(), (Log{"zone: stay wall", "wall: stay zone", "zone: exit shot", "shot: exit zone"}));

  // A fast one crossing it within a step is swept against it as against any other.
  move(shot, {-6, 0, 0});
  EXPECT_EQ(step(), (Log{"zone: stay wall", "wall: stay zone", "zone: enter shot", "shot: enter zone"}));
  EXPECT_EQ(step(), (Log{"zone: stay wall", "wall: stay zone", "zone: exit shot", "shot: exit zone"}));
}

TEST(PhysicsRestChanges, WhateverChangesARestingColliderTakesItOut) {
  struct Change {
    const char* what;
    std::function<void(BoxCollider&)> apply;
    Log next_step;  // the zone rests at (0, 0, 0), a ball at (3, 0, 0)
  };
  const Change changes[] = {
      {"moved onto the ball",
       [](BoxCollider& c) {
         Scene::move(c, {3, 0, 0});
       },
       {"zone: enter ball", "ball: enter zone"}},
      {"grown to reach it",
       [](BoxCollider& c) {
         c.size = {7, 1, 1};
       },
       {"zone: enter ball", "ball: enter zone"}},
      {"scaled to reach it",
       [](BoxCollider& c) {
         c.object().transform().set_local_scale({7, 1, 1});
       },
       {"zone: enter ball", "ball: enter zone"}},
      {"put on a layer that does not meet", [](BoxCollider& c) { c.object().layer = 5; }, {}},
      {"disabled", [](BoxCollider& c) { c.enabled = false; }, {}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Scene scene;
    auto& zone = scene.make<BoxCollider>("zone", {0, 0, 0}, true);
    scene.make("ball", {3, 0, 0}, false);
    scene.physics.set_layers_meet(5, 0, false);
    scene.steps(10);
    ASSERT_EQ(scene.physics.resting_count(), 2u);
    change.apply(zone);
    EXPECT_EQ(scene.step(), change.next_step);
    EXPECT_EQ(scene.physics.resting_count(), 1u);  // the ball
  }
}

// A resting collider's shape follows every ancestor of its object, not only the object itself.
TEST(PhysicsRestChanges, WhateverChangesAnAncestorOfARestingColliderTakesItOut) {
  struct Change {
    const char* what;
    std::function<void(engine::Transform&)> apply;  // to the zone's grandparent
  };
  const Change changes[] = {
      {"moved onto the ball",
       [](engine::Transform& t) {
         t.set_local_position({3, 0, 0});
       }},
      {"scaled to reach it",
       [](engine::Transform& t) {
         t.set_local_scale({7, 1, 1});
       }},
      {"turned to point at it",
       [](engine::Transform& t) {
         t.set_local_rotation(engine::Quat::euler({0, 90, 0}));
       }},
      {"placed onto the ball in world space",
       [](engine::Transform& t) {
         t.set_position({3, 0, 0});
       }},
      {"turned in world space",
       [](engine::Transform& t) {
         t.set_rotation(engine::Quat::euler({0, 90, 0}));
       }},
      {"turned by its angles",
       [](engine::Transform& t) {
         t.set_local_euler_angles({0, 90, 0});
       }},
      {"made to look along the ball's line",
       [](engine::Transform& t) {
         t.look_at({5, 0, 0});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Scene scene;
    GameObject& board = scene.world.create("board");
    GameObject& row = scene.world.create("row", &board);
    auto& zone = scene.make<BoxCollider>("zone", {0, 0, 0}, true);
    zone.size = {1, 1, 7};  // long along z, the ball lies along x
    zone.object().set_parent(&row);
    scene.make("ball", {3, 0, 0}, false);
    scene.steps(10);
    ASSERT_EQ(scene.physics.resting_count(), 2u);
    change.apply(board.transform());
    EXPECT_EQ(scene.step(), (Log{"zone: enter ball", "ball: enter zone"}));
  }
}

// Two rows written alike, the same number of times, at different places: moving the zone from one to the
// other changes nothing in its own transform, yet its shape must follow its new ancestors.
TEST(PhysicsRestChanges, ARestingColliderMovedUnderAnotherParentFollowsIt) {
  for (bool keep_world_position : {false, true}) {
    SCOPED_TRACE(keep_world_position ? "keeping its world position" : "keeping its local position");
    Scene scene;
    GameObject& far_board = scene.world.create("far board");
    GameObject& far_row = scene.world.create("far row", &far_board);
    GameObject& near_board = scene.world.create("near board");
    GameObject& near_row = scene.world.create("near row", &near_board);
    far_board.transform().set_local_position({-20, 0, 0});
    near_board.transform().set_local_position({3, 0, 0});
    auto& zone = scene.make<BoxCollider>("zone", {0, 0, 0}, true);
    zone.object().set_parent(&far_row, false);
    scene.make("ball", {3, 0, 0}, false);
    scene.steps(10);
    ASSERT_EQ(scene.physics.resting_count(), 2u);
    zone.object().set_parent(&near_row, keep_world_position);
    Log expected = keep_world_position ? Log{} : Log{"zone: enter ball", "ball: enter zone"};
    EXPECT_EQ(scene.step(), expected);
  }
}

// Contacts among resting colliders are kept between steps; whatever could change one must be seen.
TEST_F(PhysicsRest, ABoxTurnedInPlaceKeepingItsBoundsChangesItsContacts) {
  auto& bar = make<BoxCollider>("bar", {0, 0, 0}, true);
  bar.size = {4, 1, 0.4f};
  bar.object().transform().set_local_rotation(engine::Quat::euler({0, 30, 0}));
  // Inside the bar's far end; turned to -30 degrees, the bar passes 1.5 away from it.
  auto& ball = make("ball", bar.object().transform().local_to_world({1.8f, 0, 0}), false);
  ball.radius = 0.1f;
  EXPECT_EQ(step(), (Log{"bar: enter ball", "ball: enter bar"}));
  steps(10);
  ASSERT_EQ(physics.resting_count(), 2u);

  bar.object().transform().set_local_rotation(engine::Quat::euler({0, -30, 0}));
  EXPECT_EQ(step(), (Log{"bar: exit ball", "ball: exit bar"}));
  steps(10);
  bar.object().transform().set_local_rotation(engine::Quat::euler({0, 30, 0}));
  EXPECT_EQ(step(), (Log{"bar: enter ball", "ball: enter bar"}));
}

TEST_F(PhysicsRest, LayersMadeToMeetJoinRestingColliders) {
  make<BoxCollider>("zone", {0, 0, 0}, true, 5);
  make<BoxCollider>("wall", {0.2f, 0, 0}, false);
  physics.set_layers_meet(5, 0, false);
  steps(10);
  ASSERT_EQ(physics.resting_count(), 2u);
  EXPECT_EQ(step(), Log{});
  physics.set_layers_meet(5, 0, true);
  EXPECT_EQ(step(), (Log{"zone: enter wall", "wall: enter zone"}));
  physics.set_layers_meet(5, 0, false);
  EXPECT_EQ(step(), (Log{"zone: exit wall", "wall: exit zone"}));
}

TEST_F(PhysicsRest, ARestingColliderLeavesItsContactsWhenSwitchedOffOrDestroyed) {
  auto& zone = make<BoxCollider>("zone", {0, 0, 0}, true);
  auto& wall = make<BoxCollider>("wall", {0.2f, 0, 0}, false);
  auto& rock = make<BoxCollider>("rock", {-0.2f, 0, 0}, false);
  steps(10);
  ASSERT_EQ(physics.resting_count(), 3u);
  wall.enabled = false;
  EXPECT_EQ(step(), (Log{"zone: exit wall", "wall: exit zone", "zone: stay rock", "rock: stay zone"}));
  world.destroy(rock.object());  // at the end of the frame, after this step's events
  EXPECT_EQ(step(), (Log{"zone: stay rock", "rock: stay zone", "zone: exit rock"}));
  EXPECT_EQ(step(), Log{});
  EXPECT_EQ(physics.overlap_sphere({0, 0, 0}, 0.1f), std::vector<Collider*>{&zone});
}

TEST_F(PhysicsRest, QueriesFindRestingCollidersWhereTheyAreNow) {
  auto& cell = make<BoxCollider>("cell", {0, 0, 0}, false);
  steps(10);
  ASSERT_EQ(physics.resting_count(), 1u);
  auto down = physics.raycast({{0, 5, 0}, {0, -1, 0}}, 10);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider, &cell);
  EXPECT_EQ(physics.overlap_sphere({0, 0, 0}, 0.1f).size(), 1u);

  physics.teleport(cell.object(), {4, 0, 0});
  EXPECT_FALSE(physics.raycast({{0, 5, 0}, {0, -1, 0}}, 10));
  EXPECT_TRUE(physics.raycast({{4, 5, 0}, {0, -1, 0}}, 10));
  EXPECT_TRUE(physics.overlap_sphere({0, 0, 0}, 0.1f).empty());
  step();
  EXPECT_EQ(physics.resting_count(), 0u);
  EXPECT_EQ(physics.raycast_all({{4, 5, 0}, {0, -1, 0}}, 10).size(), 1u);
}

}  // namespace
