#pragma once
// An orthographic camera. With no rotation it looks straight down (-y) with +z up the screen and +x
// to the right; its object's rotation turns that view. Screen points are pixels, origin bottom left.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class Camera : public Component {
 public:
  // Half the view height in world units; ignored while view_width is set.
  float orthographic_size = 5;
  // Full view width in world units, kept whatever the screen's aspect; 0 uses orthographic_size.
  float view_width = 0;
  float near_clip = 0.3f;
  float far_clip = 1000;
  Color background{0.19f, 0.30f, 0.47f, 1};
  // Set by the camera shake: moves what is drawn, never what the pointer hits.
  Vec3 draw_offset{};

  static void describe(Describe<Camera>& d);

  // The enabled camera on an object tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main(World& world);

  void on_enable() override;
  void on_disable() override;

  // A colour that does not parse leaves the background as it was.
  void set_background(const std::string& html);

  float half_height() const;
  float pixels_per_unit() const;
  // Screen pixels and, in z, the depth in front of the camera.
  Vec3 world_to_screen(Vec3 world_point) const;
  // The world point at `depth` in front of the camera under a screen point.
  Vec3 screen_to_world(Vec2 screen_point, float depth) const;
  // From the near plane, along the view direction.
  Ray screen_to_ray(Vec2 screen_point) const;

  // The same conversions for the camera as drawn, moved by `offset`.
  Vec3 world_to_screen(Vec3 world_point, Vec3 offset) const;

  Vec3 view_direction() const;
  Vec3 screen_up() const;
  Vec3 screen_right() const;

 private:
  Vec2 screen_size() const;
};

}  // namespace engine
