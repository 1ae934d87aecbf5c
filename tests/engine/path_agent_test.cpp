/*
 * Steps a small world holding one walking object and compares the object's world position, after a
 * known time, with distance worked out as speed times time. The walking tests add the agent, give
 * it a speed and a destination, then let the world's clock move it. The last test looks instead at
 * the type registry, where types and fields are found by name.
 */
#include "engine/physics/path_agent.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace {

using engine::GameObject;
using engine::PathAgent;
using engine::Vec3;
using engine::World;

TEST(PathAgent, WalksStraightAndStopsOnTheDestination) {
  struct Case {
    Vec3 start, destination;
    float speed;
    int frames_to_arrive;  // at 60 frames per second
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, -30}, 8, 225},  // 30 units at 8 per second: 3.75 s
      {{1, 0, 1}, {4, 0, 5}, 5, 60},     // 5 units at 5 per second
      {{0, 0, 0}, {0, 0, 0}, 5, 0},
  };
  for (const Case& c : cases) {
    World world;
    GameObject& o = world.create("walker");
    o.transform().set_local_position(c.start);
    auto& agent = o.add_component<PathAgent>();
    agent.speed = c.speed;
    agent.set_destination(c.destination);
    int frames = 0;
    // The cap ends the loop for an agent that never arrives, so the frame count below fails
    // instead of the test hanging.
    while (!agent.has_arrived() && frames < 1000) {
      world.step();
      ++frames;
      Vec3 p = o.transform().position();
      // The cross product of two parallel vectors is zero, so its length measures drift off the
      // line.
      Vec3 from_start = p - c.start, to_end = c.destination - c.start;
      // On the straight line between start and destination, never past it.
      EXPECT_NEAR(engine::cross(from_start, to_end).length(), 0, 1e-3f);
      EXPECT_LE(from_start.length(), to_end.length() + 1e-4f);
    }
    EXPECT_NEAR(frames, c.frames_to_arrive, 1);
    // Another second after arrival must change nothing, and the comparison is exact: stopping
    // merely close to the destination fails.
    world.advance(1);
    EXPECT_EQ(o.transform().position(), c.destination);
  }
}

TEST(PathAgent, StoppedOrPausedOrWithoutDestinationStaysPut) {
  World world;
  GameObject& o = world.create("walker");
  auto& agent = o.add_component<PathAgent>();
  agent.speed = 10;
  world.advance(0.5f);
  EXPECT_EQ(o.transform().position(), Vec3{});  // no destination yet
  agent.set_destination({10, 0, 0});
  agent.stopped = true;
  world.advance(0.5f);
  EXPECT_EQ(o.transform().position(), Vec3{});
  agent.stopped = false;
  world.set_time_scale(0);
  world.advance(0.5f);
  EXPECT_EQ(o.transform().position(), Vec3{});
  world.set_time_scale(1);
  // Only this half second counts, 10 * 0.5 = 5: time spent stopped or paused is not made up, and
  // the destination set earlier still holds.
  world.advance(0.5f);
  EXPECT_NEAR(o.transform().position().x, 5, 1e-3f);
  // A new destination turns it around at once.
  agent.set_destination({0, 0, 0});
  // From x = 5 back towards 0: 5 - 10 * 0.2 = 3.
  world.advance(0.2f);
  EXPECT_NEAR(o.transform().position().x, 3, 1e-3f);
  EXPECT_FALSE(agent.has_arrived());
}

TEST(PathAgent, MovesItsObjectInWorldSpaceUnderAParent) {
  World world;
  GameObject& parent = world.create("parent");
  parent.transform().set_local_position({100, 0, 0});
  parent.transform().set_local_scale({2, 2, 2});
  GameObject& o = world.create("walker", &parent);
  auto& agent = o.add_component<PathAgent>();
  agent.speed = 6;
  agent.set_destination({100, 0, 6});
  // Half a second at 6 covers 3 world units; the same step taken in local space would be doubled
  // to 6 by the parent's scale.
  world.advance(0.5f);
  EXPECT_NEAR(o.transform().position().z, 3, 1e-3f);
  world.advance(1);
  EXPECT_TRUE(agent.has_arrived());
}

TEST(PathAgent, IsRegisteredWithItsFields) {
  engine::TypeRegistry types;
  engine::register_physics_types(types);
  const engine::TypeInfo* type = types.find("PathAgent");
  // Fatal, because the loop below dereferences the pointer.
  ASSERT_NE(type, nullptr);
  for (const char* f : {"destination", "speed", "stopped", "has_destination", "enabled"})
    EXPECT_NE(type->field(f), nullptr) << f;
  for (const char* t : {"SphereCollider", "BoxCollider", "PhysicsSettings"}) EXPECT_NE(types.find(t), nullptr) << t;
  const engine::TypeInfo* box = types.find("BoxCollider");
  for (const char* f : {"center", "size", "trigger", "enabled"}) EXPECT_NE(box->field(f), nullptr) << f;
}

}  // namespace
