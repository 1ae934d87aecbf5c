#pragma once
// Small scenes for the camera, pointer, UI and drawing tests: a portrait screen, the battle camera and
// a canvas, and a component that counts the calls bound to it.
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"

namespace ui_test {

using namespace engine;

// Bound to buttons and fields in the tests.
struct CallCounter : Component {
  int calls = 0;
  int last_arg = -1;
  void add(int arg) {
    ++calls;
    last_arg = arg;
  }
  void ping() { ++calls; }
  static void describe(Describe<CallCounter>& d) { d.op("add", &CallCounter::add).op("ping", &CallCounter::ping); }
  static void register_type(TypeRegistry& types) { types.add<CallCounter>("TestCallCounter"); }
};

inline void expect_near(Vec2 a, Vec2 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

inline void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

inline void expect_rect(const ScreenRect& r, ScreenRect wanted, float tolerance = 1e-3f) {
  EXPECT_NEAR(r.x, wanted.x, tolerance);
  EXPECT_NEAR(r.y, wanted.y, tolerance);
  EXPECT_NEAR(r.width, wanted.width, tolerance);
  EXPECT_NEAR(r.height, wanted.height, tolerance);
}

// The battle camera: 12 units wide, at y = 20 over z = 0.5, looking straight down.
inline Camera& add_battle_camera(World& world) {
  GameObject& o = world.create("Main Camera");
  o.tag = "MainCamera";
  o.transform().set_local_position({0, 20, 0.5f});
  Camera& camera = o.add_component<Camera>();
  camera.view_width = 12;
  return camera;
}

inline Canvas& add_canvas(World& world, const char* name = "Canvas", int sort_order = 0) {
  GameObject& o = world.create(name);
  Canvas& canvas = o.add_component<Canvas>();
  canvas.sort_order = sort_order;
  return canvas;
}

// A child rectangle of `parent`, anchored at the parent's centre.
inline RectTransform& add_rect(World& world, GameObject& parent, const char* name, Vec2 position, Vec2 size) {
  GameObject& o = world.create(name, &parent);
  RectTransform& rect = o.add_component<RectTransform>();
  rect.anchored_position = position;
  rect.size_delta = size;
  return rect;
}

}  // namespace ui_test
