/*
 * Serves the canvases in hierarchy order and in drawing order, the second made from the first. The
 * drawing order is a sorted copy, reused while the hierarchy list and the sort orders it was made
 * from still match.
 */
#include "engine/ui/canvas_order.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

const std::vector<Canvas*>& CanvasOrder::in_hierarchy_order(const ComponentSet<Canvas>& canvases, const World& world) {
  return hierarchy_.of(canvases, world);
}

const std::vector<Canvas*>& CanvasOrder::in_drawing_order(const ComponentSet<Canvas>& canvases, const World& world) {
  const std::vector<Canvas*>& hierarchy = hierarchy_.of(canvases, world);
  if (!drawing_order_holds(hierarchy)) sort_for_drawing(hierarchy);
  return drawing_;
}

bool CanvasOrder::drawing_order_holds(const std::vector<Canvas*>& hierarchy) const {
  if (hierarchy != drawn_from_) return false;
  for (size_t i = 0; i < hierarchy.size(); ++i) {
    // sort_order is a plain field that changes without notice, so values are compared. The equal
    // lists above keep i within drawn_sort_orders_.
    if (hierarchy[i]->sort_order != drawn_sort_orders_[i]) return false;
  }
  return true;
}

void CanvasOrder::sort_for_drawing(const std::vector<Canvas*>& hierarchy) {
  drawn_from_ = hierarchy;
  drawn_sort_orders_.clear();
  for (const Canvas* canvas : hierarchy) drawn_sort_orders_.push_back(canvas->sort_order);
  drawing_ = hierarchy;
  // Stable, so that ties keep their hierarchy order.
  std::stable_sort(drawing_.begin(), drawing_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
}

}  // namespace engine
