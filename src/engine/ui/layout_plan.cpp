/*
 * Keeps the rectangles in an order in which parents are laid out before their children, each step
 * knowing what frames it: a root canvas or a rectangle on its parent object. refresh() brings the
 * steps up to date by comparing version counters, while rect_joined() and rect_left() patch in a
 * single change. measure_canvases() has to run before frame_of(), which reads the sizes it stores.
 */
#include "engine/ui/layout_plan.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_parts.h"

namespace engine {

namespace {

int depth_of(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

// Parents before children; on one object, the order the rectangles were added in.
bool comes_first(const LayoutPlan::Step& a, const LayoutPlan::Step& b) {
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.creation_order < b.creation_order;
}

// Null also for a canvas that is not a root, since such a canvas frames nothing.
const Canvas* root_canvas_on(UiParts& parts, const GameObject& object) {
  const UiParts::OnObject* on = parts.on(object);
  return on && on->canvas && parts.is_root(*on->canvas) ? on->canvas : nullptr;
}

}  // namespace

// Sizes and pivots are not part of the stamp: steps hold pointers, and frame_of() reads those
// values afresh.
LayoutPlan::Stamp LayoutPlan::stamp_of(UiParts& parts) {
  return {parts.rects().version(), parts.canvases().version(), parts.world().hierarchy_order_version(),
          parts.root_canvases_version()};
}

void LayoutPlan::refresh(UiParts& parts) {
  Stamp now = stamp_of(parts);
  if (made_ && now == made_for_) return;
  bool only_moved =
      made_ && now.rects == made_for_.rects && now.canvases == made_for_.canvases && now.roots == made_for_.roots;
  // The order of the tests matters: still_in_place() follows the steps' rectangle pointers, which
  // are known to be current only while the set of rectangles is unchanged.
  if (!only_moved || !still_in_place()) make(parts);
  made_ = true;
  made_for_ = now;
}

bool LayoutPlan::still_in_place() const {
  for (const Step& step : steps_) {
    const GameObject& object = step.rect->object();
    // Moving an ancestor can change the depth while the parent stays the same. Sibling order is
    // not checked, because the steps are not sorted by it.
    if (object.parent() != step.above || depth_of(object) != step.depth) return false;
  }
  return true;
}

// True when the plan was up to date until one rectangle joined or left, as the set's version grows
// by one for each. Otherwise the patch is refused and the old stamp stays, so the next refresh()
// sees the difference.
bool LayoutPlan::follows_one_change(UiParts& parts) const {
  Stamp now = stamp_of(parts);
  return made_ && now.canvases == made_for_.canvases && now.order == made_for_.order && now.roots == made_for_.roots &&
         now.rects == made_for_.rects + 1;
}

void LayoutPlan::rect_joined(UiParts& parts, RectTransform& rect) {
  if (!follows_one_change(parts)) return;
  made_for_.rects = parts.rects().version();
  Step step = step_for(parts, rect);
  // Goes after the steps that sort before it or equal: among depths 0, 1, 1, 2 a newest rectangle
  // of depth 1 lands just before the 2.
  steps_.insert(std::upper_bound(steps_.begin(), steps_.end(), step, comes_first), step);
  refind_frames_below(parts, rect.object());
}

void LayoutPlan::rect_left(UiParts& parts, const RectTransform& rect) {
  if (!follows_one_change(parts)) return;
  made_for_.rects = parts.rects().version();
  auto it = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.rect == &rect; });
  if (it == steps_.end()) return;
  const GameObject& object = rect.object();
  steps_.erase(it);
  refind_frames_below(parts, object);
}

void LayoutPlan::make(UiParts& parts) {
  steps_.clear();
  // Cleared together with the steps, which hold indices into this list.
  frame_canvases_.clear();
  for (RectTransform* rect : parts.rects().items()) steps_.push_back(step_for(parts, *rect));
  std::sort(steps_.begin(), steps_.end(), comes_first);
}

LayoutPlan::Step LayoutPlan::step_for(UiParts& parts, RectTransform& rect) {
  Step step;
  step.rect = &rect;
  step.above = rect.object().parent();
  step.depth = depth_of(rect.object());
  step.creation_order = rect.creation_order();
  step.own_root_canvas = root_canvas_on(parts, rect.object());
  find_frame(parts, step);
  return step;
}

void LayoutPlan::find_frame(UiParts& parts, Step& step) {
  step.frame_canvas = -1;
  step.frame_rect = nullptr;
  if (!step.above) return;
  // A root canvas on the parent wins over a rectangle on the same object, so its children are
  // framed by the canvas' size.
  if (const Canvas* canvas = root_canvas_on(parts, *step.above)) {
    step.frame_canvas = canvas_index(*canvas);
  } else if (const UiParts::OnObject* on = parts.on(*step.above)) {
    step.frame_rect = on->rect;
  }
}

// The rectangles on the object's children are framed by its first rectangle, which may have changed.
void LayoutPlan::refind_frames_below(UiParts& parts, const GameObject& object) {
  for (Step& step : steps_) {
    if (step.above == &object) find_frame(parts, step);
  }
}

int LayoutPlan::canvas_index(const Canvas& canvas) {
  auto it = std::find(frame_canvases_.begin(), frame_canvases_.end(), &canvas);
  if (it != frame_canvases_.end()) return static_cast<int>(it - frame_canvases_.begin());
  // Added at the end and not removed when a rectangle leaves, so that the indices in other steps
  // stay right.
  frame_canvases_.push_back(&canvas);
  return static_cast<int>(frame_canvases_.size()) - 1;
}

void LayoutPlan::measure_canvases() {
  canvas_sizes_.resize(frame_canvases_.size());
  for (size_t i = 0; i < frame_canvases_.size(); ++i) canvas_sizes_[i] = frame_canvases_[i]->size();
}

RectTransform::Frame LayoutPlan::frame_of(const Step& step) const {
  if (step.frame_canvas >= 0) return {canvas_sizes_[step.frame_canvas], {0.5f, 0.5f}, true};
  // The parent's size must be this pass's, which holds because its smaller depth puts it earlier
  // in the steps.
  if (step.frame_rect) return {step.frame_rect->laid_out_size(), step.frame_rect->pivot, true};
  return {};
}

}  // namespace engine
