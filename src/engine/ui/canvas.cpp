#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "engine/view/screen.h"

namespace engine {

void Canvas::describe(Describe<Canvas>& d) {
  d.field("reference_width", &Canvas::reference_width)
      .field("reference_height", &Canvas::reference_height)
      .field("sort_order", &Canvas::sort_order);
}

// The UI draws the canvas and lays out what is on it.
void Canvas::awake() { world().service<UiSystem>(); }

Vec2 Canvas::screen_size() const {
  const Screen& screen = world().service<Screen>();
  return {std::max(screen.width, 1.0f), std::max(screen.height, 1.0f)};
}

float Canvas::scale_factor() const {
  Vec2 screen = screen_size();
  float w = reference_width > 0 ? reference_width : screen.x;
  float h = reference_height > 0 ? reference_height : screen.y;
  return std::min(screen.x / w, screen.y / h);
}

Vec2 Canvas::size() const {
  Vec2 screen = screen_size();
  float s = scale_factor();
  return {screen.x / s, screen.y / s};
}

bool Canvas::is_root() const {
  const GameObject* above = object().parent();
  return !above || !above->in_parents<Canvas>();
}

const Canvas& Canvas::root() const {
  const Canvas* top = this;
  for (GameObject* o = object().parent(); o; o = o->parent()) {
    if (Canvas* c = o->get<Canvas>()) top = c;
  }
  return *top;
}

Vec2 Canvas::world_to_screen(Vec3 world_point) const {
  const Canvas& top = root();
  Vec3 local = top.transform().world_to_local(world_point);
  Vec2 screen = top.screen_size();
  float s = top.scale_factor();
  return {0.5f * screen.x + local.x * s, 0.5f * screen.y + local.y * s};
}

Vec3 Canvas::screen_to_world(Vec2 screen_point) const {
  const Canvas& top = root();
  Vec2 screen = top.screen_size();
  float s = top.scale_factor();
  Vec3 local{(screen_point.x - 0.5f * screen.x) / s, (screen_point.y - 0.5f * screen.y) / s, 0};
  return top.transform().local_to_world(local);
}

}  // namespace engine
