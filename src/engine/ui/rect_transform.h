#pragma once
// A UI rectangle placed in its parent's rectangle by anchors, a pivot, an anchored position and a
// size. The pivot is the object's transform origin, and the rectangle lies in the transform's local
// x-y plane. Rectangle and transform are kept in step both ways: setting the anchored position moves
// the transform, and moving the transform (an animation, a flight to a point) moves the anchored
// position; when both change between two syncs, the anchored position wins.
// Under a canvas the rectangle reaches the screen through the canvas; elsewhere (a rectangle in the
// world) through the main camera.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/draw_list.h"

namespace engine {

class Canvas;
class RectTransform;

struct LocalRect {
  float x = 0, y = 0;  // bottom-left corner relative to the pivot, in local units
  float width = 0, height = 0;
};

class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // The pivot's offset from the anchors' reference point, in the parent's local units.
  Vec2 anchored_position{};
  // What the rectangle adds to the span of its anchors; with both anchors together, its size.
  Vec2 size_delta{100, 100};
  // A rectangle in the world is drawn among the world's shapes, at this draw-list layer and order; under
  // a canvas the canvas decides.
  int draw_layer = 0;
  int draw_order = 0;

  static void describe(Describe<RectTransform>& d);
  void awake() override;

  void set_anchored_position(Vec2 position);
  // Sets size_delta so that the rectangle measures `size`.
  void set_size(Vec2 size);
  Vec2 size() const;
  LocalRect rect() const;

  // Brings the transform and the anchored position into step, parents first.
  void sync();

  // Nearest canvas above (or on) this object, null for a rectangle in the world.
  Canvas* canvas() const;
  // On screen, honouring the transform's scale (rotation is ignored).
  ScreenRect screen_rect() const;
  Vec2 screen_center() const;
  // Screen pixels per local unit, vertically: what a font size or an outline width becomes.
  float screen_scale() const;
  bool contains(Vec2 screen_point) const;
  // A screen point in this rectangle's local space: pivot at the origin, local units.
  Vec2 screen_to_local(Vec2 screen_point) const;

  // What a rectangle is laid out in: a root canvas, the parent's rectangle, or nothing.
  struct Frame {
    Vec2 size;
    Vec2 pivot;
    bool exists = false;
    bool operator==(const Frame&) const = default;
  };
  // The layout pass's step, parents before children: fills `own_root_canvas` where the rectangle is a
  // root canvas's, else places it in `parent` if anything the placement depends on changed since the
  // last one.
  void lay_out(const Frame& parent, const Canvas* own_root_canvas);
  // The size as of the last layout pass, which the children are laid out in.
  Vec2 laid_out_size() const { return laid_out_size_; }

 private:
  RectTransform* parent_rect() const;
  Frame parent_frame() const;
  // The anchors' reference point, relative to the parent's pivot.
  Vec2 anchor_reference(const Frame& parent) const;
  Vec2 size_in(const Frame& parent) const;
  void fill_canvas(const Canvas& canvas);
  void place_in(const Frame& parent);
  bool placed_in(const Frame& parent) const;
  Vec2 to_screen(Vec3 world_point) const;

  bool synced_ = false;
  Vec2 synced_anchored_{};
  Vec3 written_local_{};
  // What the last placement depended on, besides the anchored position and the transform.
  Frame placed_parent_{};
  Vec2 placed_anchor_min_{};
  Vec2 placed_anchor_max_{};
  Vec2 placed_pivot_{};
  Vec2 laid_out_size_{};
};

// Puts what a UI element on `rect` added to `list` since `first` at the rectangle's world layer and order.
void place_among_world(const RectTransform& rect, DrawList& list, size_t first);

}  // namespace engine
