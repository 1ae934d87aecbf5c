#pragma once
// The root of a UI tree. Its reference size (720 x 1280 by default) is scaled to fit the screen's safe
// area (the screen less its notch and rounded corners), and its children are laid out in canvas units
// there, so that what is anchored to an edge stays clear of the cut-outs; canvases are drawn over the
// world by sort order.
// The canvas maps its own local space to the screen, whatever its transform says, so it can sit
// under the camera or anywhere else.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class Canvas : public Component {
 public:
  float reference_width = 720;
  float reference_height = 1280;
  int sort_order = 0;

  static void describe(Describe<Canvas>& d);
  void awake() override;

  // Screen pixels per canvas unit.
  float scale_factor() const;
  // The canvas' size in canvas units: the reference size, widened or heightened to the safe area's shape.
  Vec2 size() const;
  // A canvas under another canvas only sorts its subtree; the topmost one is fitted to the screen.
  bool is_root() const;
  const Canvas& root() const;

  Vec2 world_to_screen(Vec3 world_point) const;
  Vec3 screen_to_world(Vec2 screen_point) const;

  // The root canvas' mapping to the screen, found once for many points (a rectangle's corners).
  struct Projection {
    const Canvas* top;
    Vec2 middle;
    float scale;
    Vec2 to_screen(Vec3 world_point) const;
  };
  Projection projection() const;

 private:
  // The safe area's size and its middle, in screen pixels.
  Vec2 safe_size() const;
  Vec2 safe_middle() const;
  Vec2 measure() const;

  // What size() was last worked out from: the layout asks for it for every rectangle on the canvas.
  struct SizeInputs {
    float screen_width, screen_height;
    float unsafe_left, unsafe_right, unsafe_top, unsafe_bottom;
    float reference_width, reference_height;
  };
  mutable SizeInputs measured_for_{};
  mutable Vec2 measured_size_{};
  mutable bool measured_ = false;
};

}  // namespace engine
