// Trigger events: the exact enter, stay, exit sequence and every way a contact can end, swept motion,
// the layer matrix, and callbacks that change the world while events are dispatched.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "support/trigger_recorder.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Component;
using engine::GameObject;
using engine::Physics;
using engine::PhysicsSettings;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;

using Recorder = test_support::TriggerRecorder;

// Moves its object each physics step, as a projectile would.
class Mover : public Component {
 public:
  Vec3 velocity;
  void fixed_update() override {
    transform().set_local_position(transform().local_position() + velocity * World::kPhysicsStep);
  }
};

struct PhysicsTrigger : ::testing::Test {
  std::vector<std::string> log;  // before the world, which may still call its recorders as it goes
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
  // One frame of exactly one physics step; returns what was logged in it.
  std::vector<std::string> step() {
    log.clear();
    world.step(World::kPhysicsStep);
    return log;
  }
  using Log = std::vector<std::string>;
};

TEST_F(PhysicsTrigger, EnterStayExitInOrder) {
  auto& zone = make("zone", {0, 0, 0}, true);
  zone.radius = 1;
  auto& ball = make("ball", {5, 0, 0}, false);
  ball.radius = 0.5f;
  engine::Transform& ball_at = ball.object().transform();
  struct Frame {
    float x;
    std::vector<std::string> expected;
  };
  const Frame frames[] = {
      {5, {}},
      {1.5f, {"zone: enter ball", "ball: enter zone"}},  // touching exactly counts
      {0, {"zone: stay ball", "ball: stay zone"}},
      {-1, {"zone: stay ball", "ball: stay zone"}},
      {-1.6f, {"zone: exit ball", "ball: exit zone"}},
      {-5, {}},
      {0.5f, {"zone: enter ball", "ball: enter zone"}},  // a second visit starts again
  };
  for (const Frame& f : frames) {
    ball_at.set_local_position({f.x, ball_at.local_position().y, ball_at.local_position().z});
    EXPECT_EQ(step(), f.expected) << "at x = " << f.x;
  }
}

TEST_F(PhysicsTrigger, EveryComponentOnBothObjectsIsToldWithTheOtherCollider) {
  auto& zone = make<BoxCollider>("zone", {0, 0, 0}, true);
  zone.object().add_component<Recorder>().log = &log;
  make("ball", {0, 0, 0}, false);
  EXPECT_EQ(step(), (Log{"zone: enter ball", "zone: enter ball", "ball: enter zone"}));
}

TEST_F(PhysicsTrigger, ContactsEndWhenDisabledDeactivatedOrDestroyed) {
  using End = std::function<void(World&, Collider & zone, Collider & ball)>;
  struct Case {
    const char* name;
    End end;
    Log next_frame;  // logged by the first frame after the change
  };
  const Log both_exit{"zone: exit ball", "ball: exit zone"};
  // A destroyed object stays until the end of the frame, after that frame's step: the survivor hears
  // at once when it goes, the dying side is not told (its on_destroy has run).
  const Log stay{"zone: stay ball", "ball: stay zone"};
  auto plus = [](Log a, const char* b) {
    a.push_back(b);
    return a;
  };
  const Case cases[] = {
      {"disable the ball's collider", [](World&, Collider&, Collider& b) { b.enabled = false; }, both_exit},
      {"disable the trigger", [](World&, Collider& z, Collider&) { z.enabled = false; }, both_exit},
      {"deactivate the ball", [](World&, Collider&, Collider& b) { b.object().set_active(false); }, both_exit},
      {"deactivate the ball's parent",
       [](World& w, Collider&, Collider& b) {
         GameObject& parent = w.create("parent");
         b.object().set_parent(&parent);
         parent.set_active(false);
       },
       both_exit},
      {"destroy the ball", [](World& w, Collider&, Collider& b) { w.destroy(b.object()); },
       plus(stay, "zone: exit ball")},
      {"destroy the trigger", [](World& w, Collider& z, Collider&) { w.destroy(z.object()); },
       plus(stay, "ball: exit zone")},
      {"destroy the ball's parent",
       [](World& w, Collider&, Collider& b) {
         GameObject& parent = w.create("parent");
         b.object().set_parent(&parent);
         w.destroy(parent);
       },
       plus(stay, "zone: exit ball")},
  };
  for (const Case& c : cases) {
    World fresh;
    log.clear();
    GameObject& z = fresh.create("zone");
    auto& zone = z.add_component<SphereCollider>();
    zone.trigger = true;
    z.add_component<Recorder>().log = &log;
    GameObject& b = fresh.create("ball");
    auto& ball = b.add_component<SphereCollider>();
    b.add_component<Recorder>().log = &log;
    auto frame = [&] {
      log.clear();
      fresh.step(World::kPhysicsStep);
      return log;
    };
    EXPECT_EQ(frame(), (Log{"zone: enter ball", "ball: enter zone"})) << c.name;
    EXPECT_EQ(frame(), (Log{"zone: stay ball", "ball: stay zone"})) << c.name;
    c.end(fresh, zone, ball);
    EXPECT_EQ(frame(), c.next_frame) << c.name;
    EXPECT_EQ(frame(), Log{}) << c.name;
    EXPECT_EQ(fresh.service<Physics>().touching_pair_count(), 0u) << c.name;
  }
}

TEST_F(PhysicsTrigger, ReenabledContactEntersAgain) {
  make("zone", {0, 0, 0}, true);
  auto& ball = make("ball", {0, 0, 0}, false);
  step();
  ball.enabled = false;
  EXPECT_EQ(step(), (Log{"zone: exit ball", "ball: exit zone"}));
  EXPECT_EQ(step(), Log{});
  ball.enabled = true;
  EXPECT_EQ(step(), (Log{"zone: enter ball", "ball: enter zone"}));
}

TEST_F(PhysicsTrigger, FastSphereCrossingAThinEnemyInOneStepStillEnters) {
  // 60 units per second is 1.2 units per 0.02 s step: from x = -0.6 to x = 0.6 over a 0.5-unit enemy.
  struct Case {
    const char* name;
    bool box_enemy;
    float start_x;
    float lateral;  // z offset of the flight line
    bool enters;
  };
  const Case cases[] = {
      {"sphere enemy, through the middle", false, -1.8f, 0, true},
      {"box enemy, through the middle", true, -1.8f, 0, true},
      {"box enemy, grazing its edge", true, -1.8f, 0.34f, true},  // 0.25 half size + 0.1 radius
      {"box enemy, passing beside it", true, -1.8f, 0.36f, false},
      {"sphere enemy, passing beside it", false, -1.8f, 0.36f, false},
  };
  for (const Case& c : cases) {
    World fresh;
    log.clear();
    GameObject& enemy = fresh.create("enemy");
    enemy.layer = 8;
    if (c.box_enemy) {
      enemy.add_component<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    } else {
      enemy.add_component<SphereCollider>().radius = 0.25f;
    }
    enemy.add_component<Recorder>().log = &log;
    GameObject& shot = fresh.create("shot");
    shot.transform().set_local_position({c.start_x, 0, c.lateral});
    auto& body = shot.add_component<SphereCollider>();
    body.radius = 0.1f;
    body.trigger = true;
    shot.add_component<Mover>().velocity = {60, 0, 0};
    // Step one moves the shot to x = -0.6 and files it there; step two moves it to x = 0.6, across.
    fresh.step(World::kPhysicsStep);
    EXPECT_EQ(log, Log{}) << c.name;
    fresh.step(World::kPhysicsStep);
    EXPECT_NEAR(shot.transform().local_position().x, 0.6f, 1e-4f);
    bool entered = std::find(log.begin(), log.end(), "enemy: enter shot") != log.end();
    EXPECT_EQ(entered, c.enters) << c.name;
    log.clear();
    fresh.step(World::kPhysicsStep);  // gone past: the contact ends
    EXPECT_EQ(log, c.enters ? Log{"enemy: exit shot"} : Log{}) << c.name;
  }
}

TEST_F(PhysicsTrigger, FastBoxSweptAgainstABox) {
  auto& enemy = make<BoxCollider>("enemy", {0, 0, 0}, false);
  enemy.size = {0.5f, 0.5f, 0.5f};
  enemy.object().transform().set_local_rotation(engine::Quat::euler({0, 30, 0}));
  auto& shot = make<BoxCollider>("shot", {-1, 0, 0}, true);
  shot.size = {0.2f, 0.2f, 0.2f};
  step();
  shot.object().transform().set_local_position({1, 0, 0});
  EXPECT_EQ(step(), (Log{"enemy: enter shot", "shot: enter enemy"}));
  shot.object().transform().set_local_position({3, 0, 0});
  EXPECT_EQ(step(), (Log{"enemy: exit shot", "shot: exit enemy"}));
  // Well above the enemy, the same sweep finds nothing.
  shot.object().transform().set_local_position({-1, 1, 0});
  step();
  shot.object().transform().set_local_position({1, 1, 0});
  EXPECT_EQ(step(), Log{});
}

TEST_F(PhysicsTrigger, LayersThatDoNotMeetGiveNoEvents) {
  make("enemy", {0, 0, 0}, false, 8);
  make("shot_a", {0, 0, 0}, true, 9);
  make("shot_b", {0.1f, 0, 0}, true, 9);
  physics.set_layers_meet(9, 9, false);
  EXPECT_EQ(step(), (Log{"enemy: enter shot_a", "shot_a: enter enemy", "enemy: enter shot_b", "shot_b: enter enemy"}));
  // Shots on layer 9 may also be kept from enemies on 8; the contacts end.
  physics.set_layers_meet(8, 9, false);
  EXPECT_FALSE(physics.layers_meet(9, 8));
  EXPECT_EQ(step(), (Log{"enemy: exit shot_a", "shot_a: exit enemy", "enemy: exit shot_b", "shot_b: exit enemy"}));
  EXPECT_EQ(step(), Log{});
  physics.reset_layers();
  EXPECT_EQ(step().size(), 6u);  // every pair enters again, shot_a with shot_b too
  // Two colliders that are not triggers never make events.
  World plain;
  GameObject& a = plain.create("a");
  a.add_component<SphereCollider>();
  a.add_component<Recorder>().log = &log;
  GameObject& b = plain.create("b");
  b.add_component<SphereCollider>();
  log.clear();
  plain.step(World::kPhysicsStep);
  EXPECT_EQ(log, Log{});
}

TEST_F(PhysicsTrigger, SceneDataSetsTheLayerMatrix) {
  engine::register_physics_types(types);
  GameObject& settings = world.create("settings");
  auto& s = settings.add_component<PhysicsSettings>();
  EXPECT_TRUE(physics.layers_meet(9, 9));
  const engine::TypeInfo* type = s.type();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->name, "PhysicsSettings");
  settings.set_active(false);
  struct NoRefs : engine::RefReader {
    void read_ref(Request) override {}
    engine::Template read_template(const std::string&) override { return {}; }
  } refs;
  type->field("ignored_layer_pairs")->write(s, engine::Json::parse("[[9, 9], [6, 8]]"), refs);
  settings.set_active(true);
  EXPECT_FALSE(physics.layers_meet(9, 9));
  EXPECT_FALSE(physics.layers_meet(8, 6));
  EXPECT_TRUE(physics.layers_meet(8, 9));
  make("shot_a", {0, 0, 0}, true, 9);
  make("shot_b", {0, 0, 0}, true, 9);
  EXPECT_EQ(step(), Log{});
  world.destroy(settings);
  world.step();
  EXPECT_TRUE(physics.layers_meet(9, 9));
}

TEST_F(PhysicsTrigger, CallbacksMayDestroyDisableOrCreateWhileEventsAreDispatched) {
  // Three shots enter one enemy in the same step. The first to be told destroys the enemy and
  // disables the second shot; another creates a new trigger on top of everything.
  auto& enemy = make("enemy", {0, 0, 0}, false, 8);
  auto& first = make("first", {0, 0, 0}, true);
  auto& second = make("second", {0.1f, 0, 0}, true);
  auto& third = make("third", {0.2f, 0, 0}, true);
  physics.set_layers_meet(0, 0, false);  // the shots do not meet each other
  engine::SlotId enemy_id = enemy.object().id();
  first.object().get<Recorder>()->on_enter = [&](Recorder& self, Collider& other) {
    world.destroy(other.object());
    second.enabled = false;
    self.world().destroy(self.object());
  };
  third.object().get<Recorder>()->on_enter = [&](Recorder& self, Collider&) {
    GameObject& spawned = self.world().create("spawned");
    spawned.layer = 8;
    spawned.add_component<SphereCollider>().trigger = true;
    spawned.add_component<Recorder>().log = &log;
    self.on_enter = nullptr;
  };
  Log first_step = step();
  EXPECT_EQ(first_step, (Log{"enemy: enter first", "first: enter enemy",
                             // the second shot was switched off before its turn: no enter, and no exit later
                             "enemy: enter third", "third: enter enemy",
                             // the end of the frame destroys the enemy: its partners hear, the first shot
                             // too, since it goes only after the enemy
                             "first: exit enemy", "third: exit enemy"}));
  EXPECT_EQ(world.find(enemy_id), nullptr);
  Log next = step();
  EXPECT_EQ(next, (Log{"third: enter spawned", "spawned: enter third"}));
  for (int i = 0; i < 3; ++i) step();
  EXPECT_EQ(physics.touching_pair_count(), 1u);
}

TEST_F(PhysicsTrigger, ACallbackThatUnloadsTheSceneIsSafe) {
  // Unloading the scene from inside a callback frees every object while events are being dispatched;
  // nobody is told of exits then.
  make("zone", {0, 0, 0}, true);
  auto& a = make("a", {0, 0, 0}, false);
  make("b", {0, 0, 0}, false);
  a.object().get<Recorder>()->on_enter = [&](Recorder& self, Collider&) { self.world().unload_scene(); };
  EXPECT_EQ(step(), (Log{"zone: enter a", "a: enter zone"}));
  EXPECT_EQ(world.object_count(), 0u);
  EXPECT_EQ(physics.collider_count(), 0u);
  EXPECT_EQ(physics.touching_pair_count(), 0u);
  step();
}

}  // namespace
