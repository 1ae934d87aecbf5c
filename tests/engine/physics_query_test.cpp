// Ray casts and sphere overlaps: nearest hits, masks, what is never found, oriented and scaled boxes,
// and agreement of the grid with a brute-force check over many colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Quat;
using engine::Ray;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;

constexpr float kEndless = std::numeric_limits<float>::infinity();

struct Fixture : ::testing::Test {
  World world;
  Physics& physics = world.service<Physics>();

  SphereCollider& sphere(const std::string& name, Vec3 at, float radius, int layer = 0, bool trigger = false) {
    GameObject& o = world.create(name);
    o.layer = layer;
    o.transform().set_local_position(at);
    auto& c = o.add_component<SphereCollider>();
    c.radius = radius;
    c.trigger = trigger;
    return c;
  }
  BoxCollider& box(const std::string& name, Vec3 at, Vec3 size, Quat rotation = {}, int layer = 0) {
    GameObject& o = world.create(name);
    o.layer = layer;
    o.transform().set_local_position(at);
    o.transform().set_local_rotation(rotation);
    auto& c = o.add_component<BoxCollider>();
    c.size = size;
    return c;
  }
  std::string hit_name(const Ray& ray, float max = kEndless, uint32_t mask = Physics::kAllLayers) {
    auto hit = physics.raycast(ray, max, mask);
    return hit ? hit->collider->object().name : "none";
  }
  std::vector<std::string> overlap_names(Vec3 c, float r, uint32_t mask = Physics::kAllLayers) {
    std::vector<std::string> names;
    for (Collider* col : physics.overlap_sphere(c, r, mask)) names.push_back(col->object().name);
    return names;
  }
};

using PhysicsQuery = Fixture;

TEST_F(PhysicsQuery, RaycastFindsTheNearestOfSeveralTriggersIncluded) {
  sphere("far", {9, 0, 0}, 0.5f);
  sphere("near_trigger", {3, 0, 0}, 0.5f, 0, true);
  box("middle", {6, 0, 0}, {1, 1, 1});
  sphere("behind", {-3, 0, 0}, 0.5f);
  auto hit = physics.raycast({{0, 0, 0}, {1, 0, 0}}, kEndless);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name, "near_trigger");
  EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-5f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
  EXPECT_EQ(&hit->object(), &physics.raycast({0, 0, 0}, {1, 0, 0}, 10)->object());

  struct Case {
    Vec3 origin, direction;
    float max;
    const char* expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, 2.4f, "none"},          // stops short of the first
      {{0, 0, 0}, {1, 0, 0}, 2.5f, "near_trigger"},  // reaches it exactly
      {{4, 0, 0}, {1, 0, 0}, kEndless, "middle"},
      {{4, 0, 0}, {5, 0, 0}, kEndless, "middle"},  // direction need not be unit length
      {{7, 0, 0}, {1, 0, 0}, kEndless, "far"},
      {{0, 0, 0}, {-1, 0, 0}, kEndless, "behind"},
      {{0, 0, 0}, {0, 1, 0}, kEndless, "none"},
      {{3, 0, 0}, {1, 0, 0}, kEndless, "middle"},  // starts inside near_trigger: not hit
      {{0, 0, 0}, {0, 0, 0}, kEndless, "none"},    // no direction
      {{6, 5, 0}, {0, -1, 0}, kEndless, "middle"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hit_name({c.origin, c.direction}, c.max), c.expected)
        << "from " << c.origin.x << "," << c.origin.y << " max " << c.max;
  }
  auto all = physics.raycast_all({{-10, 0, 0}, {1, 0, 0}}, kEndless);
  std::vector<std::string> order;
  for (auto& h : all) order.push_back(h.collider->object().name);
  EXPECT_EQ(order, (std::vector<std::string>{"behind", "near_trigger", "middle", "far"}));
}

TEST_F(PhysicsQuery, LayerMaskSelectsByObjectLayer) {
  sphere("ground", {2, 0, 0}, 0.5f, 0);
  sphere("enemy", {4, 0, 0}, 0.5f, 8);
  sphere("piece", {6, 0, 0}, 0.5f, 31);
  struct Case {
    uint32_t mask;
    const char* ray;
    std::vector<std::string> overlap;
  };
  const Case cases[] = {
      {Physics::kAllLayers, "ground", {"ground", "enemy", "piece"}},
      {1u << 8, "enemy", {"enemy"}},
      {1u << 31, "piece", {"piece"}},
      {(1u << 8) | (1u << 31), "enemy", {"enemy", "piece"}},
      {1u << 3, "none", {}},
      {0, "none", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}, kEndless, c.mask), c.ray) << c.mask;
    EXPECT_EQ(overlap_names({4, 0, 0}, 3, c.mask), c.overlap) << c.mask;
  }
}

TEST_F(PhysicsQuery, DisabledCollidersAndInactiveObjectsAreNeverFound) {
  auto& off = sphere("disabled", {2, 0, 0}, 0.5f);
  off.enabled = false;
  auto& asleep = sphere("inactive", {4, 0, 0}, 0.5f);
  asleep.object().set_active(false);
  GameObject& parent = world.create("parent");
  auto& child = sphere("child_of_inactive", {6, 0, 0}, 0.5f);
  child.object().set_parent(&parent);
  parent.set_active(false);
  GameObject& never = world.create("never_active");
  never.set_active(false);
  auto& late = never.add_component<SphereCollider>();  // not even awake yet
  never.transform().set_local_position({8, 0, 0});
  late.radius = 0.5f;

  for (int frame = 0; frame < 3; ++frame) {  // before and after the grid is filed
    EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}), "none");
    EXPECT_TRUE(overlap_names({5, 0, 0}, 10).empty());
    EXPECT_TRUE(physics.raycast_all({{0, 0, 0}, {1, 0, 0}}, kEndless).empty());
    world.step();
  }
  // Switched back on, each is found again, in the same frame.
  off.enabled = true;
  EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}), "disabled");
  off.enabled = false;
  asleep.object().set_active(true);
  EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}), "inactive");
  asleep.object().set_active(false);
  parent.set_active(true);
  EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}), "child_of_inactive");
  parent.set_active(false);
  never.set_active(true);
  EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}), "never_active");
  // Destroyed colliders are gone after the end of the frame.
  world.destroy(never);
  world.step();
  EXPECT_EQ(hit_name({{0, 0, 0}, {1, 0, 0}}), "none");
  EXPECT_EQ(physics.collider_count(), 3u);
}

TEST_F(PhysicsQuery, OverlapCountsSpheresAndBoxesTouching) {
  // A row of unit spheres at x = 0, 2, 4 ... 18 and a box at z = 3.
  for (int i = 0; i < 10; ++i) sphere("s" + std::to_string(i), {2.0f * i, 0, 0}, 0.5f);
  box("wall", {0, 0, 3}, {4, 1, 2});  // x -2..2, z 2..4
  struct Case {
    Vec3 center;
    float radius;
    size_t count;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0.1f, 1},        {{1, 0, 0}, 0.5f, 2},  // touching both neighbours exactly
      {{1, 0, 0}, 0.49f, 0},       {{9, 0, 0}, 4.4f, 4},        {{9, 0, 0}, 100, 11},
      {{0, 0, 1.5f}, 1.0f, 2},     {{2.5f, 0, 4.5f}, 0.71f, 1},  // the box's corner, diagonally
      {{2.5f, 0, 4.5f}, 0.70f, 0}, {{40, 0, 0}, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(physics.overlap_sphere(c.center, c.radius).size(), c.count)
        << c.center.x << "," << c.center.z << " r " << c.radius;
  }
  world.step();  // the same once the grid is filed
  for (const Case& c : cases) EXPECT_EQ(physics.overlap_sphere(c.center, c.radius).size(), c.count);
  // In registration order.
  auto names = overlap_names({3, 0, 0}, 1.6f);
  EXPECT_EQ(names, (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(PhysicsQuery, RotatedAndScaledBoxesAreHitWhereTheyAre) {
  // A 2 x 2 x 2 box turned 45 degrees about y: its corners reach sqrt(2) along x and z.
  box("turned", {0, 0, 0}, {2, 2, 2}, Quat::euler({0, 45, 0}));
  struct Case {
    Vec3 origin, direction;
    bool hit;
    float distance;
  };
  const float corner = std::sqrt(2.0f);
  const Case turned[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 5 - corner},  // onto the corner
      {{-5, 0, 1.3f}, {1, 0, 0}, true, 5 - (corner - 1.3f)},
      {{-5, 0, 1.45f}, {1, 0, 0}, false, 0},  // past the corner; an unturned box would be hit
      {{0, 5, 0}, {0, -1, 0}, true, 4},
      {{1.2f, 5, 0}, {0, -1, 0}, true, 4},
      {{0.8f, 5, 0.8f}, {0, -1, 0}, false, 0},  // outside the diamond
  };
  for (const Case& c : turned) {
    auto hit = physics.raycast({c.origin, c.direction}, kEndless);
    ASSERT_EQ(hit.has_value(), c.hit) << c.origin.x << "," << c.origin.z;
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
  }
  // Scaled through its parent: a unit box under a parent scaled 4 x 1 x 1 and moved to x = 20.
  GameObject& parent = world.create("parent");
  parent.transform().set_local_position({20, 0, 0});
  parent.transform().set_local_scale({4, 1, 1});
  auto& scaled = box("scaled", {0, 0, 0}, {1, 1, 1});
  scaled.object().set_parent(&parent, false);
  scaled.center = {0.25f, 0, 0};  // local offsets scale too: world centre x = 21
  auto hit = physics.raycast({{30, 0, 0}, {-1, 0, 0}}, kEndless);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name, "scaled");
  EXPECT_NEAR(hit->point.x, 23, 1e-4f);
  EXPECT_EQ(physics.overlap_sphere({18.8f, 0, 0}, 0.1f).size(), 0u);
  EXPECT_EQ(physics.overlap_sphere({19.05f, 0, 0}, 0.1f).size(), 1u);
  // A scaled sphere takes the largest axis of the scale.
  auto& big = sphere("big", {0, 0, 20}, 0.5f);
  big.object().transform().set_local_scale({1, 6, 2});
  auto down = physics.raycast({{0, 10, 20}, {0, -1, 0}}, kEndless);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 7, 1e-4f);
}

// Many colliders, some moving between frames: the grid agrees with testing every collider.
TEST_F(PhysicsQuery, GridAgreesWithBruteForce) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-30, 30), size(0.1f, 2.5f), unit(-1, 1);
  std::vector<Collider*> all;
  for (int i = 0; i < 600; ++i) {
    Vec3 at{pos(rng), pos(rng) * 0.1f, pos(rng)};
    if (i % 3 == 0) {
      all.push_back(&box("b" + std::to_string(i), at, {size(rng), size(rng), size(rng)},
                         Quat::euler({unit(rng) * 180, unit(rng) * 180, 0}), i % 4));
    } else {
      all.push_back(&sphere("s" + std::to_string(i), at, size(rng) * 0.5f, i % 4));
    }
    if (i % 50 == 0) all.back()->enabled = false;
  }
  for (int round = 0; round < 4; ++round) {
    world.step();
    for (int q = 0; q < 60; ++q) {
      Vec3 c{pos(rng), 0, pos(rng)};
      float r = size(rng) * (q % 10 == 0 ? 10 : 1);
      uint32_t mask = q % 2 ? Physics::kAllLayers : 0b0101u;
      std::vector<Collider*> expected;
      for (Collider* col : all) {
        if (col->is_live() && ((mask >> col->layer()) & 1) && engine::shape_touches_sphere(col->world_shape(), c, r))
          expected.push_back(col);
      }
      EXPECT_EQ(physics.overlap_sphere(c, r, mask), expected) << "round " << round << " query " << q;

      Vec3 o{pos(rng), pos(rng) * 0.1f, pos(rng)}, d{unit(rng), unit(rng) * 0.2f, unit(rng)};
      float best = kEndless;
      Collider* nearest = nullptr;
      for (Collider* col : all) {
        float t;
        Vec3 n;
        if (col->is_live() && ((mask >> col->layer()) & 1) &&
            engine::raycast_shape(col->world_shape(), o, d.normalized(), kEndless, t, n) && t < best) {
          best = t;
          nearest = col;
        }
      }
      auto hit = physics.raycast({o, d}, kEndless, mask);
      EXPECT_EQ(hit ? hit->collider : nullptr, nearest) << "round " << round << " ray " << q;
    }
    // Move a third of them a little, as a frame of play would.
    for (size_t i = 0; i < all.size(); i += 3) {
      engine::Transform& t = all[i]->object().transform();
      t.set_local_position(t.local_position() + Vec3{unit(rng) * 0.1f, 0, unit(rng) * 0.1f});
    }
  }
}

}  // namespace
