#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/draw/draw_list_clipping.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/mask.h"
#include "engine/core/world.h"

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
  std::optional<ScreenRect> overlap = intersect_clips(outer.clip, mask_rect);
  if (outer.empty || !overlap || mask_rect.width <= 0 || mask_rect.height <= 0) {
    inner.empty = true;
  } else {
    inner.clip = *overlap;
  }
  return inner;
}

void walk(GameObject& object, const UiRegion& region, bool is_canvas_root, const Visit& visit) {
  if (!object.active_in_hierarchy()) return;
  // A canvas below another one is walked in its own turn.
  if (const Canvas* own = object.get<Canvas>(); !is_canvas_root && own && own->enabled) return;
  visit(object, region);
  UiRegion below = region;
  const Mask* mask = object.get<Mask>();
  const RectTransform* rect = object.get<RectTransform>();
  if (mask && mask->enabled && rect) below = enter_mask(region, rect->screen_rect());
  for (int i = 0; i < object.child_count(); ++i) {
    if (GameObject* child = object.child(i)) walk(*child, below, false, visit);
  }
}

}  // namespace

void for_each_ui_object(World& world, const Visit& visit) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.all_of_type<Canvas>()) {
    if (c->is_active_and_enabled()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  for (Canvas* c : canvases) {
    UiRegion region;
    region.canvas = c;
    region.layer = kUiLayerBase + std::clamp(c->sort_order, -kUiLayerBase / 2, kUiLayerBase);
    walk(c->object(), region, true, visit);
  }
}

}  // namespace engine
