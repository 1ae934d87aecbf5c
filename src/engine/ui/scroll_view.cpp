#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace engine {

void ScrollView::describe(Describe<ScrollView>& d) {
  d.field("viewport", &ScrollView::viewport)
      .field("content", &ScrollView::content)
      .field("normalized_position", &ScrollView::normalized_position)
      .field("horizontal", &ScrollView::horizontal);
}

RectTransform* ScrollView::viewport_rect() const {
  if (RectTransform* v = viewport.get()) return v;
  return get<RectTransform>();
}

float ScrollView::viewport_height() const {
  RectTransform* v = viewport_rect();
  return v ? v->size().y : 0;
}

float ScrollView::content_height() const {
  RectTransform* c = content.get();
  return c ? c->size().y : 0;
}

void ScrollView::set_normalized_position(float position) {
  if (!std::isfinite(position)) return;
  normalized_position = clamp01(position);
  apply();
}

void ScrollView::apply() {
  if (horizontal) return keep_over_viewport();
  RectTransform* c = content.get();
  RectTransform* v = viewport_rect();
  if (!c || !v || c == v) return;
  normalized_position = std::isfinite(normalized_position) ? clamp01(normalized_position) : 1.0f;
  ScreenRect view = v->screen_rect();
  ScreenRect moved = c->screen_rect();
  float slack = moved.height - view.height;
  // Content no taller than the viewport stays at the top.
  float wanted_bottom = slack > 0 ? view.y - normalized_position * slack : view.y + view.height - moved.height;
  float shift_pixels = wanted_bottom - moved.y;
  float pixels_per_unit = c->screen_scale();
  if (std::fabs(shift_pixels) < 1e-4f || pixels_per_unit <= 0) return;
  // The content's anchored position is in its parent's units, which its own scale does not change.
  float parent_pixels =
      pixels_per_unit /
      (std::fabs(c->transform().local_scale().y) > 1e-6f ? std::fabs(c->transform().local_scale().y) : 1.0f);
  c->set_anchored_position({c->anchored_position.x, c->anchored_position.y + shift_pixels / parent_pixels});
}

// Content no wider than the viewport stays at its left edge.
void ScrollView::keep_over_viewport() {
  RectTransform* c = content.get();
  RectTransform* v = viewport_rect();
  if (!c || !v || c == v) return;
  ScreenRect view = v->screen_rect();
  ScreenRect moved = c->screen_rect();
  float slack = moved.width - view.width;
  float wanted_left = slack > 0 ? std::clamp(moved.x, view.x - slack, view.x) : view.x;
  normalized_position = slack > 0 ? (view.x - wanted_left) / slack : 0.0f;
  move_content(*c, {wanted_left - moved.x, 0});
}

// The content's anchored position is in its parent's units, which its own scale does not change.
void ScrollView::move_content(RectTransform& c, Vec2 pixels) {
  float pixels_per_unit = c.screen_scale();
  if ((std::fabs(pixels.x) < 1e-4f && std::fabs(pixels.y) < 1e-4f) || pixels_per_unit <= 0) return;
  Vec3 scale = c.transform().local_scale();
  float across = pixels_per_unit / (std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f);
  float down = pixels_per_unit / (std::fabs(scale.y) > 1e-6f ? std::fabs(scale.y) : 1.0f);
  c.set_anchored_position({c.anchored_position.x + pixels.x / across, c.anchored_position.y + pixels.y / down});
}

void ScrollView::begin_drag(Vec2 screen_point) {
  drag_start_ = screen_point;
  drag_start_y_ = screen_point.y;
  drag_start_position_ = normalized_position;
  if (RectTransform* c = content.get()) drag_start_x_ = c->anchored_position.x;
}

void ScrollView::drag_to(Vec2 screen_point) {
  RectTransform* c = content.get();
  RectTransform* v = viewport_rect();
  if (!c || !v) return;
  if (horizontal) {
    // The finger carries the content: dragging left shows what lies further right.
    c->set_anchored_position({drag_start_x_, c->anchored_position.y});
    move_content(*c, {screen_point.x - drag_start_.x, 0});
    return keep_over_viewport();
  }
  float slack = c->screen_rect().height - v->screen_rect().height;
  if (slack <= 0) return;
  // Content follows the finger: dragging up shows what lies further down.
  set_normalized_position(drag_start_position_ - (screen_point.y - drag_start_y_) / slack);
}

}  // namespace engine
