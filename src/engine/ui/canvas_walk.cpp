/*
 * Visits the active objects of each enabled canvas, parents before children, handing each visit
 * the region its object may draw in. The region is passed down by value, so a mask narrows it for
 * the objects below and leaves siblings alone.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/draw/draw_list_clipping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool UiRegion::admits(Vec2 p) const { return !empty && (!clips(clip) || rect_contains(clip, p)); }

namespace {

using Visit = std::function<void(GameObject&, const UiRegion&)>;

UiRegion enter_mask(const UiRegion& outer, const ScreenRect& mask_rect) {
  UiRegion inner = outer;
  inner.masked = true;
  inner.mask = mask_rect;
  inner.around_mask = outer.clip;
  inner.around_mask_empty = outer.empty;
  // A clip of zero width means no clipping, so a mask that leaves no room is told by `empty`, not
  // by a zero clip.
  std::optional<ScreenRect> overlap = intersect_clips(outer.clip, mask_rect);
  if (outer.empty || !overlap || mask_rect.width <= 0 || mask_rect.height <= 0) {
    inner.empty = true;
  } else {
    inner.clip = *overlap;
  }
  return inner;
}

void walk(UiParts& parts, GameObject& object, const UiRegion& region, bool is_canvas_root, const Visit& visit) {
  if (!object.active_in_hierarchy()) return;
  const UiParts::OnObject* on = parts.on(object);
  // A canvas below another one is walked in its own turn.
  if (!is_canvas_root && on && on->canvas && on->canvas->enabled) return;
  // Visited before its own mask is entered: a mask cuts its children, not itself.
  visit(object, region);
  UiRegion below = region;
  if (on && on->mask && on->mask->enabled && on->rect) below = enter_mask(region, on->rect->screen_rect());
  for (int i = 0; i < object.child_count(); ++i) {
    if (GameObject* child = object.child(i)) walk(parts, *child, below, false, visit);
  }
}

}  // namespace

void for_each_ui_object(World& world, const Visit& visit) {
  if (UiSystem* ui = world.find_service<UiSystem>()) for_each_ui_object(ui->parts(), visit);
}

void for_each_ui_object(UiParts& parts, const Visit& visit) {
  // A copy: a visit may walk the UI again (a probe asking what a press would reach).
  const std::vector<Canvas*> canvases = parts.canvases_in_drawing_order();
  for (Canvas* c : canvases) {
    if (!c->enabled) continue;
    // Each canvas starts unclipped, so masks above a nested canvas do not cut it.
    UiRegion region;
    region.canvas = c;
    // With a base of 100000, layers run from 50000 to 200000 whatever the sort order.
    region.layer = kUiLayerBase + std::clamp(c->sort_order, -kUiLayerBase / 2, kUiLayerBase);
    walk(parts, c->object(), region, true, visit);
  }
}

}  // namespace engine
