/*
 * Converts between world points and screen pixels for an orthographic view, and enters the camera
 * in the CameraList while it is enabled. The conversions share one scale, pixels per unit, taken
 * from the screen size and the half height, and project on the three axes of the object's
 * rotation.
 */
#include "engine/view/camera.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/view/camera_list.h"
#include "engine/view/screen.h"

namespace engine {

void Camera::describe(Describe<Camera>& d) {
  d.field("orthographic_size", &Camera::orthographic_size)
      .field("view_width", &Camera::view_width, positive())
      .field("near_clip", &Camera::near_clip)
      .field("far_clip", &Camera::far_clip)
      .field("background", &Camera::background)
      .field("draw_offset", &Camera::draw_offset);
}

Camera* Camera::main(World& world) {
  CameraList* cameras = world.find_service<CameraList>();
  return cameras ? cameras->main() : nullptr;
}

void Camera::on_enable() { world().service<CameraList>().add(*this); }
void Camera::on_disable() { world().service<CameraList>().remove(*this); }

void Camera::set_background(const std::string& html) { parse_html_color(html.c_str(), background); }

Vec2 Camera::screen_size() const {
  const Screen& screen = world().service<Screen>();
  // A screen without a size counts as one pixel, which keeps the divisions by width and by scale
  // finite.
  return {screen.width > 0 ? screen.width : 1, screen.height > 0 ? screen.height : 1};
}

float Camera::half_height() const {
  Vec2 size = screen_size();
  // A view_width of 10 on a 720 by 1280 screen gives a half height of about 8.89, and so 72 pixels
  // per unit, which is 720 / 10.
  float half = view_width > 0 ? 0.5f * view_width * size.y / size.x : orthographic_size;
  // Keeps pixels_per_unit from dividing by zero or turning negative.
  return half > 1e-6f ? half : 1e-6f;
}

float Camera::pixels_per_unit() const { return 0.5f * screen_size().y / half_height(); }

Vec3 Camera::view_direction() const { return transform().rotation().rotate({0, -1, 0}); }
Vec3 Camera::screen_up() const { return transform().rotation().rotate({0, 0, 1}); }
Vec3 Camera::screen_right() const { return transform().rotation().rotate({1, 0, 0}); }

Vec3 Camera::world_to_screen(Vec3 world_point) const { return world_to_screen(world_point, Vec3{}); }

Vec3 Camera::world_to_screen(Vec3 world_point, Vec3 offset) const {
  Vec3 d = world_point - (transform().position() + offset);
  Vec2 size = screen_size();
  float ppu = pixels_per_unit();
  // At 72 pixels per unit on a 720 wide screen, a point 2 units to the right lands at x 360 + 144
  // = 504. Depth is measured from the camera's position, not from the near plane.
  return {0.5f * size.x + dot(d, screen_right()) * ppu, 0.5f * size.y + dot(d, screen_up()) * ppu,
          dot(d, view_direction())};
}

Vec3 Camera::screen_to_world(Vec2 screen_point, float depth) const {
  Vec2 size = screen_size();
  float ppu = pixels_per_unit();
  float right = (screen_point.x - 0.5f * size.x) / ppu;
  float up = (screen_point.y - 0.5f * size.y) / ppu;
  // The inverse of world_to_screen without an offset; draw_offset is left out, so a shake does not
  // move what is picked.
  return transform().position() + screen_right() * right + screen_up() * up + view_direction() * depth;
}

Ray Camera::screen_to_ray(Vec2 screen_point) const {
  return {screen_to_world(screen_point, near_clip), view_direction()};
}

}  // namespace engine
