/*
 * Works out how large a canvas is in its own units and converts points between world and screen.
 * The screen minus its unsafe margins is fitted to the reference size, which gives one scale for
 * both axes. Conversions go through the outermost canvas, so nested canvases share its scale and
 * middle.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cstring>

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

namespace {

// Margins that leave no screen are ignored rather than trusted.
bool leaves_room(const Screen& screen) {
  const Screen::Margins& m = screen.unsafe;
  // A NaN margin fails these comparisons too, so it is ignored like a negative one.
  bool sound = m.left >= 0 && m.right >= 0 && m.top >= 0 && m.bottom >= 0;
  return sound && m.left + m.right < screen.width && m.top + m.bottom < screen.height;
}

}  // namespace

Vec2 Canvas::safe_size() const {
  const Screen& screen = world().service<Screen>();
  Vec2 size{screen.width, screen.height};
  if (leaves_room(screen))
    size = size - Vec2{screen.unsafe.left + screen.unsafe.right, screen.unsafe.top + screen.unsafe.bottom};
  // At least one unit each way keeps scale_factor() above zero for finite reference sizes, since
  // measure() divides by it.
  return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

Vec2 Canvas::safe_middle() const {
  const Screen& screen = world().service<Screen>();
  Vec2 middle{0.5f * screen.width, 0.5f * screen.height};
  if (!leaves_room(screen)) return middle;
  const Screen::Margins& m = screen.unsafe;
  // Half the difference of opposite margins moves the middle: left 100 and right 0 shift it 50 to
  // the right. Screen y grows upward here, so a top margin pushes the middle down.
  return middle + Vec2{0.5f * (m.left - m.right), 0.5f * (m.bottom - m.top)};
}

float Canvas::scale_factor() const {
  Vec2 screen = safe_size();
  float w = reference_width > 0 ? reference_width : screen.x;
  float h = reference_height > 0 ? reference_height : screen.y;
  // The smaller ratio makes the whole reference area fit. A safe area of 1920 by 1080 with a
  // reference of 960 by 720 gives ratios 2 and 1.5, so the scale is 1.5 and measure() answers 1280
  // by 720.
  return std::min(screen.x / w, screen.y / h);
}

Vec2 Canvas::size() const {
  const Screen& screen = world().service<Screen>();
  const Screen::Margins& m = screen.unsafe;
  SizeInputs now{screen.width, screen.height, m.left, m.right, m.top, m.bottom, reference_width, reference_height};
  // Compared bit for bit: the same bits give the same size, whatever the floats hold.
  if (!measured_ || std::memcmp(&now, &measured_for_, sizeof now) != 0) {
    measured_size_ = measure();
    measured_for_ = now;
    measured_ = true;
  }
  return measured_size_;
}

Vec2 Canvas::measure() const {
  Vec2 screen = safe_size();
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
    // The climb goes on past each canvas it finds, so the outermost one is kept rather than the
    // nearest.
    if (Canvas* c = o->get<Canvas>()) top = c;
  }
  return *top;
}

Canvas::Projection Canvas::projection() const {
  const Canvas& top = root();
  return {&top, top.safe_middle(), top.scale_factor()};
}

Vec2 Canvas::Projection::to_screen(Vec3 world_point) const {
  Vec3 local = top->transform().world_to_local(world_point);
  return {middle.x + local.x * scale, middle.y + local.y * scale};
}

Vec2 Canvas::world_to_screen(Vec3 world_point) const { return projection().to_screen(world_point); }

Vec3 Canvas::screen_to_world(Vec2 screen_point) const {
  const Canvas& top = root();
  Vec2 middle = top.safe_middle();
  float s = top.scale_factor();
  // Undoes Projection::to_screen: take off the middle, then divide by the scale. The point is
  // placed on the root canvas's own plane, at local z 0.
  Vec3 local{(screen_point.x - middle.x) / s, (screen_point.y - middle.y) / s, 0};
  return top.transform().local_to_world(local);
}

}  // namespace engine
