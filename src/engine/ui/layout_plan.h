#pragma once
// The order the layout places the enabled rectangles in, and what frames each: a root canvas on the
// parent object, the parent's rectangle, or nothing. A rectangle depends on nothing but its frame, so
// any order with each rectangle after its parent's gives the same layout; by depth is one, and it
// needs no ranking of the whole world. A rectangle that comes or goes (a coin flying to its counter)
// is put in or taken out where it stands; objects that change places elsewhere (a piece dropped on
// the board) leave the plan as it is; it is made again only when canvases come or go or a rectangle
// changes parent or depth.
#include <cstdint>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class GameObject;
class UiParts;

class LayoutPlan {
 public:
  struct Step {
    RectTransform* rect = nullptr;
    const GameObject* above = nullptr;  // the parent object
    int depth = 0;
    uint64_t creation_order = 0;
    // Set when the rectangle's own object is a root canvas, which the rectangle then fills.
    const Canvas* own_root_canvas = nullptr;
    int frame_canvas = -1;                      // in the canvases measured, when the parent object is a root canvas
    const RectTransform* frame_rect = nullptr;  // else the parent's rectangle, laid out earlier
  };

  // Makes the plan again if what it was made from changed in a way the calls below did not follow.
  void refresh(UiParts& parts);
  // `parts` has the rectangle already, or no longer.
  void rect_joined(UiParts& parts, RectTransform& rect);
  void rect_left(UiParts& parts, const RectTransform& rect);

  // Measures the canvases that frame rectangles, once for a whole pass.
  void measure_canvases();
  RectTransform::Frame frame_of(const Step& step) const;
  const std::vector<Step>& steps() const { return steps_; }

 private:
  struct Stamp {
    uint64_t rects = 0, canvases = 0, order = 0, roots = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp stamp_of(UiParts& parts);
  // Whether objects changed places without moving any rectangle in the tree or changing which
  // canvases are roots.
  bool still_in_place() const;
  // Whether the plan is up to date but for the one rectangle that just came or went.
  bool follows_one_change(UiParts& parts) const;
  void make(UiParts& parts);
  Step step_for(UiParts& parts, RectTransform& rect);
  void find_frame(UiParts& parts, Step& step);
  void refind_frames_below(UiParts& parts, const GameObject& object);
  int canvas_index(const Canvas& canvas);

  std::vector<Step> steps_;
  std::vector<const Canvas*> frame_canvases_;
  std::vector<Vec2> canvas_sizes_;
  Stamp made_for_;
  bool made_ = false;
};

}  // namespace engine
