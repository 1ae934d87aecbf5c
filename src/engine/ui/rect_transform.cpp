/*
 * Turns anchors, pivot, anchored position and size delta into a transform position and a size, and
 * answers screen queries from them. sync() climbs to the parents first and works out each frame
 * itself, while lay_out() is handed a frame and relies on its caller going parents first. Both end
 * in fill_canvas() for a root canvas's own rectangle and in place_in() otherwise. place_in()
 * remembers what it wrote, which is how the next call tells whether the transform or the anchored
 * position changed in between.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <optional>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/draw_list_clipping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/view/camera.h"

namespace engine {

void RectTransform::describe(Describe<RectTransform>& d) {
  d.field("anchor_min", &RectTransform::anchor_min)
      .field("anchor_max", &RectTransform::anchor_max)
      .field("pivot", &RectTransform::pivot)
      .field("anchored_position", &RectTransform::anchored_position)
      .field("size_delta", &RectTransform::size_delta)
      .field("draw_layer", &RectTransform::draw_layer)
      .field("draw_order", &RectTransform::draw_order);
}

void RectTransform::awake() {
  // The UI keeps every rectangle laid out between frames, drawn or headless alike.
  world().service<UiSystem>();
  // synced_ is still false here, so the anchored position wins over whatever position the
  // transform was loaded with.
  sync();
}

namespace {
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 mix(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

const Canvas* root_canvas_on(const GameObject& object) {
  const Canvas* c = object.get<Canvas>();
  return c && c->is_root() ? c : nullptr;
}
}  // namespace

RectTransform* RectTransform::parent_rect() const {
  GameObject* above = object().parent();
  return above ? above->get<RectTransform>() : nullptr;
}

// Sizes come from size(), which climbs the parents afresh, so this does not depend on a layout
// pass having run. A root canvas counts as centred on its object.
RectTransform::Frame RectTransform::parent_frame() const {
  GameObject* above = object().parent();
  if (!above) return {};
  if (const Canvas* c = root_canvas_on(*above)) return {c->size(), {0.5f, 0.5f}, true};
  if (const RectTransform* p = above->get<RectTransform>()) return {p->size(), p->pivot, true};
  return {};
}

// In a parent 200 wide with pivot 0.5, the left edge is at -100; anchors 0 and 1 with an own pivot
// of 0.25 give -100 + 50 = -50. Without a frame the reference is zero, so the anchored position is
// the local position itself.
Vec2 RectTransform::anchor_reference(const Frame& parent) const {
  if (!parent.exists) return {};
  Vec2 parent_min = times(parent.pivot, parent.size) * -1.0f;
  return parent_min + times(mix(anchor_min, anchor_max, pivot), parent.size);
}

// Anchors 0 and 1 in a parent 400 wide with a size_delta of -20 give 380. Without a frame only
// size_delta counts.
Vec2 RectTransform::size_in(const Frame& parent) const {
  return times(anchor_max - anchor_min, parent.size) + size_delta;
}

Vec2 RectTransform::size() const {
  if (const Canvas* c = root_canvas_on(object())) return c->size();
  return size_in(parent_frame());
}

LocalRect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// With both anchors together size_in() returns size_delta alone, so the rectangle measures the
// canvas whatever its frame. Values set on these fields by hand are overwritten at each sync or
// layout.
void RectTransform::fill_canvas(const Canvas& canvas) {
  anchor_min = anchor_max = pivot = {0.5f, 0.5f};
  anchored_position = {};
  size_delta = canvas.size();
}

void RectTransform::sync() {
  if (const Canvas* c = root_canvas_on(object())) {
    // The canvas decides where it is on screen; its transform stays as the scene has it.
    fill_canvas(*c);
    return;
  }
  // The parent goes first because its sync may rewrite the pivot and size that parent_frame()
  // reads.
  if (RectTransform* p = parent_rect()) p->sync();
  place_in(parent_frame());
}

// Say the reference is -50 and x was last written as -40, for an anchored 10. If an animation
// moves x to -20, the anchored position becomes 30 and x stays; if the anchored position was also
// set to 5, x becomes -45 instead.
void RectTransform::place_in(const Frame& parent) {
  Vec2 reference = anchor_reference(parent);
  Vec3 local = transform().local_position();
  bool transform_moved = synced_ && !(local == written_local_);
  bool anchored_changed = synced_ && !(anchored_position == synced_anchored_);
  if (transform_moved && !anchored_changed) anchored_position = {local.x - reference.x, local.y - reference.y};
  // Only x and y are derived; z stays as the transform has it.
  local.x = reference.x + anchored_position.x;
  local.y = reference.y + anchored_position.y;
  transform().set_local_position(local);
  written_local_ = local;
  synced_anchored_ = anchored_position;
  synced_ = true;
  // Kept for placed_in() to compare. size_delta is left out because it changes the size but not
  // where the pivot lies.
  placed_parent_ = parent;
  placed_anchor_min_ = anchor_min;
  placed_anchor_max_ = anchor_max;
  placed_pivot_ = pivot;
}

// Placing again with the same inputs would write what is already there.
bool RectTransform::placed_in(const Frame& parent) const {
  return synced_ && transform().local_position() == written_local_ && anchored_position == synced_anchored_ &&
         parent == placed_parent_ && anchor_min == placed_anchor_min_ && anchor_max == placed_anchor_max_ &&
         pivot == placed_pivot_;
}

void RectTransform::lay_out(const Frame& parent, const Canvas* own_root_canvas) {
  if (own_root_canvas) {
    fill_canvas(*own_root_canvas);
    laid_out_size_ = own_root_canvas->size();
    return;
  }
  if (!placed_in(parent)) place_in(parent);
  // Worked out even when the placement was skipped, since size_delta can change alone and the
  // children are framed by this size.
  laid_out_size_ = size_in(parent);
}

void RectTransform::set_anchored_position(Vec2 position) {
  anchored_position = position;
  sync();
}

// The inverse of size_in(): 380 wanted between anchors 0 and 1 of a parent 400 wide stores -20.
void RectTransform::set_size(Vec2 wanted) { size_delta = wanted - times(anchor_max - anchor_min, parent_frame().size); }

Canvas* RectTransform::canvas() const { return object().in_parents<Canvas>(); }

Vec2 RectTransform::to_screen(Vec3 world_point) const {
  if (const Canvas* c = canvas()) return c->world_to_screen(world_point);
  const Camera* camera = Camera::main(world());
  if (!camera) return {};
  Vec3 p = camera->world_to_screen(world_point);
  return {p.x, p.y};
}

// Queries first catch up with an anchored position set directly, which changes nothing the rectangle
// does not already imply.
ScreenRect RectTransform::screen_rect() const {
  // Despite the const, this may write the anchored position and transform of this rectangle and
  // its parents.
  const_cast<RectTransform*>(this)->sync();
  LocalRect r = rect();
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
  // The canvas above is found once for the four corners.
  const Canvas* c = canvas();
  std::optional<Canvas::Projection> projection;
  if (c) projection = c->projection();
  // The box starts inside out, so the first corner replaces both ends.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : corners) {
    Vec3 world_point = transform().local_to_world({corner.x, corner.y, 0});
    Vec2 p = projection ? projection->to_screen(world_point) : to_screen(world_point);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::screen_center() const {
  ScreenRect r = screen_rect();
  return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

// Projects a local step of one unit up, so the object's own scale is included. The result is 0
// when there is neither a canvas nor a main camera, so callers that divide by it must check.
float RectTransform::screen_scale() const {
  Vec2 origin = to_screen(transform().local_to_world({0, 0, 0}));
  Vec2 up = to_screen(transform().local_to_world({0, 1, 0}));
  return (up - origin).length();
}

bool RectTransform::contains(Vec2 p) const { return rect_contains(screen_rect(), p); }

Vec2 RectTransform::screen_to_local(Vec2 screen_point) const {
  const_cast<RectTransform*>(this)->sync();
  Vec3 world_point;
  if (const Canvas* c = canvas()) {
    world_point = c->screen_to_world(screen_point);
  } else if (const Camera* camera = Camera::main(world())) {
    // A screen point alone has no depth, so it is taken at the depth of the rectangle's pivot.
    float depth = camera->world_to_screen(transform().position()).z;
    world_point = camera->screen_to_world(screen_point, depth);
  } else {
    return {};
  }
  Vec3 local = transform().world_to_local(world_point);
  return {local.x, local.y};
}

void place_among_world(const RectTransform& rect, DrawList& list, size_t first) {
  // Under a canvas the draw pass sets layer and order itself.
  if (rect.canvas()) return;
  for (size_t i = first; i < list.commands().size(); ++i) {
    DrawCommand& command = list.command(i);
    command.layer = rect.draw_layer;
    command.order = rect.draw_order;
  }
}

}  // namespace engine
