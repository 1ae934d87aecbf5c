#include "engine/ui/canvas_order.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Sibling indices from the root down to the object. Hierarchy order is the order of these paths, a
// path before its extensions.
std::vector<int> path_of(const GameObject& object) {
  std::vector<int> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->sibling_index());
  std::reverse(path.begin(), path.end());
  return path;
}

struct Placed {
  Canvas* canvas;
  std::vector<int> path;
};

bool comes_first(const Placed& a, const Placed& b) {
  if (a.path != b.path) return a.path < b.path;
  return a.canvas->creation_order() < b.canvas->creation_order();
}

}  // namespace

const std::vector<Canvas*>& CanvasOrder::in_hierarchy_order(const ComponentSet<Canvas>& canvases, const World& world) {
  if (!sorted_ || sorted_for_ != canvases.version() || sorted_in_order_ != world.hierarchy_order_version()) {
    sort_by_hierarchy(canvases);
    sorted_ = true;
    sorted_for_ = canvases.version();
    sorted_in_order_ = world.hierarchy_order_version();
    drawing_sorted_ = false;
  }
  return hierarchy_;
}

const std::vector<Canvas*>& CanvasOrder::in_drawing_order(const ComponentSet<Canvas>& canvases, const World& world) {
  in_hierarchy_order(canvases, world);
  if (!drawing_sorted_ || sort_orders_changed()) sort_for_drawing();
  return drawing_;
}

void CanvasOrder::sort_by_hierarchy(const ComponentSet<Canvas>& canvases) {
  std::vector<Placed> placed;
  placed.reserve(canvases.items().size());
  for (Canvas* canvas : canvases.items()) placed.push_back({canvas, path_of(canvas->object())});
  std::sort(placed.begin(), placed.end(), comes_first);
  hierarchy_.clear();
  for (const Placed& p : placed) hierarchy_.push_back(p.canvas);
}

bool CanvasOrder::sort_orders_changed() const {
  for (size_t i = 0; i < hierarchy_.size(); ++i) {
    if (hierarchy_[i]->sort_order != drawn_sort_orders_[i]) return true;
  }
  return false;
}

void CanvasOrder::sort_for_drawing() {
  drawing_sorted_ = true;
  drawn_sort_orders_.clear();
  for (const Canvas* canvas : hierarchy_) drawn_sort_orders_.push_back(canvas->sort_order);
  drawing_ = hierarchy_;
  std::stable_sort(drawing_.begin(), drawing_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
}

}  // namespace engine
