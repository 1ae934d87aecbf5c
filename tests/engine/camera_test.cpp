/*
 * Checks the orthographic camera's mapping between world and screen in both directions, its size,
 * its background, the choice of the main camera and the draw offset. The battle camera comes from
 * the shared UI test support and looks down the y axis, so world x runs across the screen, world z
 * up it, and y changes depth alone. Screen positions are in pixels from the bottom left, with the
 * depth as their third value.
 */
#include <gtest/gtest.h>

#include "engine/draw/drawable.h"
#include "ui_test_support.h"

using namespace engine;
using namespace ui_test;

namespace {

TEST(Camera, BattleCameraMapsTheGroundToThePortraitScreen) {
  World world;
  Camera& camera = add_battle_camera(world);
  // The view is 12 units wide on 720 pixels, 60 pixels a unit, and its height follows from the
  // screen's shape: 12 * 1280 / 720 / 2 = 10.67. So (1, 0.1, -4) lands at 360 + 60 = 420 and 640 -
  // 4.5 * 60 = 370, and is 0.1 nearer than 20.
  const float half_height = 12.0f * 1280 / 720 / 2;
  EXPECT_NEAR(camera.half_height(), half_height, 1e-4);
  EXPECT_NEAR(camera.pixels_per_unit(), 60, 1e-3);
  struct Case {
    Vec3 world;
    Vec3 screen;
  } cases[] = {
      {{0, 0, 0.5f}, {360, 640, 20}},
      {{-6, 0, 0.5f}, {0, 640, 20}},
      {{6, 0, 0.5f}, {720, 640, 20}},
      {{0, 0, 0.5f + half_height}, {360, 1280, 20}},
      {{0, 0, 0.5f - half_height}, {360, 0, 20}},
      {{1, 0.1f, -4}, {420, 370, 19.9f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.z);
    Vec3 screen = camera.world_to_screen(c.world);
    expect_near(screen, c.screen);
    // The way back needs the depth as well, since a pixel alone stands for a whole line of points.
    expect_near(camera.screen_to_world({screen.x, screen.y}, screen.z), c.world);
  }
}

TEST(Camera, ConversionsRoundTripWhateverTheTurnAndScreen) {
  struct Case {
    Vec3 euler;
    float screen_width, screen_height;
  } cases[] = {{{0, 0, 0}, 720, 1280}, {{0, 90, 0}, 720, 1280}, {{30, 45, 10}, 1080, 1920}, {{-60, 0, 0}, 1280, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.euler.y);
    World world;
    world.service<Screen>().width = c.screen_width;
    world.service<Screen>().height = c.screen_height;
    Camera& camera = add_battle_camera(world);
    camera.transform().set_local_rotation(Quat::euler(c.euler));
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -1, 2}, Vec3{-5, 2, -7}}) {
      Vec3 s = camera.world_to_screen(p);
      expect_near(camera.screen_to_world({s.x, s.y}, s.z), p);
      // Rays of an orthographic camera are parallel to its view. They start on the near plane, so
      // the distance to the point is its depth less near_clip.
      Ray ray = camera.screen_to_ray({s.x, s.y});
      expect_near(ray.direction, camera.view_direction());
      // The ray passes through the point.
      expect_near(ray.origin + ray.direction * (s.z - camera.near_clip), p);
    }
  }
}

TEST(Camera, WithoutRotationItLooksDownWithZUpTheScreen) {
  World world;
  Camera& camera = add_battle_camera(world);
  expect_near(camera.view_direction(), {0, -1, 0});
  Vec3 centre = camera.world_to_screen({0, 0, 0.5f});
  Vec3 further = camera.world_to_screen({0, 0, 1.5f});
  Vec3 right = camera.world_to_screen({1, 0, 0.5f});
  EXPECT_GT(further.y, centre.y);
  EXPECT_GT(right.x, centre.x);
}

TEST(Camera, SizeByHalfHeightOrByWidth) {
  World world;
  Camera& camera = add_battle_camera(world);
  // Width 0 hands the size to orthographic_size, which is half the height.
  camera.view_width = 0;
  camera.orthographic_size = 8;
  EXPECT_NEAR(camera.half_height(), 8, 1e-5);
  world.service<Screen>().width = 1280;
  world.service<Screen>().height = 720;
  // A width wins over the 8 still set: 16 * 720 / 1280 / 2 = 4.5.
  camera.view_width = 16;
  EXPECT_NEAR(camera.half_height(), 4.5f, 1e-5);
}

TEST(Camera, BackgroundFromAnHtmlColourOrUnchanged) {
  World world;
  Camera& camera = add_battle_camera(world);
  camera.set_background("#708CFF");
  const Color stage{0x70 / 255.0f, 0x8C / 255.0f, 1, 1};
  EXPECT_EQ(camera.background, stage);
  // Text that is not a colour with its leading # leaves the last good background in place.
  for (const char* bad : {"", "708CFF", "#12", "#GGHHII", "no colour"}) {
    SCOPED_TRACE(bad);
    camera.set_background(bad);
    EXPECT_EQ(camera.background, stage);
  }
}

TEST(Camera, MainIsTheTaggedActiveCameraElseTheFirstActive) {
  World world;
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera& first = world.create("first").add_component<Camera>();
  GameObject& tagged_object = world.create("tagged");
  // The tag beats creation order; this camera was made second.
  tagged_object.tag = "MainCamera";
  Camera& tagged = tagged_object.add_component<Camera>();
  EXPECT_EQ(Camera::main(world), &tagged);
  // An inactive object and a disabled component both take a camera out of the choice, and with
  // none left the result is null.
  tagged_object.set_active(false);
  EXPECT_EQ(Camera::main(world), &first);
  first.enabled = false;
  EXPECT_EQ(Camera::main(world), nullptr);
}

TEST(Camera, DrawOffsetMovesTheDrawnViewOnly) {
  World world;
  Camera& camera = add_battle_camera(world);
  Vec3 before = camera.world_to_screen({0, 0, 0.5f});
  Ray ray_before = camera.screen_to_ray({100, 100});
  // The offset reaches the picture through the DrawContext; the camera's own conversions, which
  // picking relies on, must not shift with it.
  camera.draw_offset = {1, 0, 0};
  DrawList list;
  DrawContext context{list, world, &camera, camera.draw_offset};
  // The drawn camera moved one unit right, so the point appears one unit (60 pixels) to the left.
  expect_near(context.to_screen({0, 0, 0.5f}), {300, 640});
  expect_near(camera.world_to_screen({0, 0, 0.5f}), before);
  expect_near(camera.screen_to_ray({100, 100}).origin, ray_before.origin);
}

}  // namespace
