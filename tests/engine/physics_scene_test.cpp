// Colliders, the layer matrix and path agents read from scene data, and copied from templates.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/path_agent.h"
#include "engine/physics/physics.h"

namespace {

using namespace engine;

// An unlimited ray length, so that a miss in these tests comes from the shape or from what is
// filed, not from a ray that stops short.
constexpr float kEndless = std::numeric_limits<float>::infinity();

TEST(PhysicsScene, CollidersSettingsAndAgentsComeFromSceneData) {
  TypeRegistry types;
  // The scene text names its components by type, so the types are registered before anything is
  // loaded.
  register_physics_types(types);
  World world{1, types};
  SceneLoader loader(world, AssetReader("."));
  loader.load_scene_text(R"({"objects": [
    {"name": "Physics", "components": [{"type": "PhysicsSettings", "ignored_layer_pairs": [[9, 9]]}]},
    {"name": "Tile", "tag": "Tile", "layer": 0, "position": [0, 0, 0], "rotation": [0, 45, 0], "scale": [2, 1, 2],
     "components": [{"type": "BoxCollider", "size": [1, 0.2, 1], "center": [0, -0.1, 0]}]},
    {"name": "Enemy", "layer": 8, "position": [0, 0, 10],
     "components": [{"type": "SphereCollider", "radius": 0.5},
                    {"type": "PathAgent", "speed": 5, "destination": [0, 0, 0], "has_destination": true}]},
    {"name": "ShotA", "layer": 9, "position": [3, 0, 0],
     "components": [{"type": "SphereCollider", "radius": 0.2, "trigger": true}]},
    {"name": "ShotB", "layer": 9, "position": [3, 0, 0.1],
     "components": [{"type": "SphereCollider", "radius": 0.2, "trigger": true, "enabled": true}]}
  ]})",
                         "scenes/test.json");
  Physics& physics = world.service<Physics>();
  EXPECT_FALSE(physics.layers_meet(9, 9));
  EXPECT_TRUE(physics.layers_meet(8, 9));

  // The tile is a 2 x 2 square turned 45 degrees: a diamond reaching 1.41 along x and z.
  auto down = physics.raycast({{1.3f, 5, 0}, {0, -1, 0}}, kEndless);
  // x = 1.3 lies beyond the unturned half width of 1, so a hit here needs the rotation as well as
  // the scale.
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider->tag(), "Tile");
  // The box is 0.2 high with its centre at y = -0.1, which puts its top face at y = 0, 5 below the
  // start of the ray.
  EXPECT_NEAR(down->distance, 5, 1e-4f);
  // Inside the diamond x + z stays within 1.41, and here it is 1.8.
  EXPECT_FALSE(physics.raycast({{0.9f, 5, 0.9f}, {0, -1, 0}}, kEndless));  // inside the square, not the diamond

  // The enemy walks to the tile; the shots never meet each other.
  world.advance(1);
  // From z = 10 at speed 5, one second leaves the enemy at z = 5.
  EXPECT_NEAR(world.find_path("/Enemy")->transform().position().z, 5, 0.1f);
  // The shots are 0.1 apart with radii of 0.2, so they do overlap, and both are triggers. Only the
  // ignored pair 9, 9 keeps this count at zero.
  EXPECT_EQ(physics.touching_pair_count(), 0u);
  // 2.5 seconds in all, more than the 2 the walk of 10 units takes.
  world.advance(1.5f);
  EXPECT_TRUE(world.find_path("/Enemy")->get<PathAgent>()->has_arrived());
  // The mask lets through layer 8 only. Without it the tile on layer 0, which also reaches the
  // origin, would be counted too.
  EXPECT_EQ(physics.overlap_sphere({0, 0, 0}, 0.1f, 1u << 8).size(), 1u);
}

// A list of meeting pairs turns the default round: a pair that is not listed no longer meets. An
// ignored pair still wins over a listed one, as 9, 11 shows by standing in both lists.
TEST(PhysicsScene, ListedMeetingPairsAreTheOnlyOnesThatMeet) {
  TypeRegistry types;
  register_physics_types(types);
  World world{1, types};
  SceneLoader loader(world, AssetReader("."));
  loader.load_scene_text(R"({"objects": [{"name": "Physics", "components": [{"type": "PhysicsSettings",
    "meeting_layer_pairs": [[9, 8], [9, 11], [8, 11], [3, 3]], "ignored_layer_pairs": [[9, 11]]}]}]})",
                         "scenes/test.json");
  Physics& physics = world.service<Physics>();
  struct Case {
    int a, b;
    bool meet;
  };
  // Pairs hold in either order, and a layer meets itself only when that pair is listed: 3, 3 is,
  // while 8, 8 is not, although 8 appears in other pairs.
  for (Case c : {Case{9, 8, true},
                 {8, 9, true},
                 {8, 11, true},
                 {11, 8, true},
                 {3, 3, true},
                 {9, 11, false},
                 {8, 8, false},
                 {9, 9, false},
                 {0, 0, false},
                 {0, 8, false},
                 {31, 31, false}}) {
    EXPECT_EQ(physics.layers_meet(c.a, c.b), c.meet) << c.a << " with " << c.b;
  }
  // The settings hold only while their object is active. Switching it off brings back the default,
  // so 8, 8, refused above, meets again.
  world.find_path("/Physics")->set_active(false);
  EXPECT_TRUE(physics.layers_meet(8, 8));
}

TEST(PhysicsScene, CopiesOfATemplateAreFoundButNeverTheTemplate) {
  // Copies are made through the registry, so the test must not rely on another test registering.
  TypeRegistry types;
  register_physics_types(types);
  World world{1, types};
  GameObject& original = world.create_template("enemy");
  original.layer = 8;
  original.add_component<SphereCollider>().radius = 1;
  Physics& physics = world.service<Physics>();
  EXPECT_FALSE(physics.raycast({{0, 5, 0}, {0, -1, 0}}, kEndless));
  // Placed 4 units along x, clear of the template's radius of 1, so the next ray can find nothing
  // but the copy. No step has run yet: a new collider is found at once.
  GameObject* copy = world.instantiate(original, {4, 0, 0}, {}, nullptr);
  ASSERT_NE(copy, nullptr);
  auto hit = physics.raycast({{4, 5, 0}, {0, -1, 0}}, kEndless);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), copy);
  world.step();
  // This sphere covers both the origin and the copy, so a template that had been filed would make
  // the count 2.
  EXPECT_EQ(physics.overlap_sphere({0, 0, 0}, 10).size(), 1u);
  EXPECT_EQ(physics.collider_count(), 1u);
}

}  // namespace
