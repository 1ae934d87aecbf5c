#pragma once
// The enabled canvases in hierarchy order, and in drawing order (by sort order, ties in hierarchy
// order), sorted again only when a canvas comes or goes, objects change places or a sort order
// changes.
#include <vector>

#include "engine/ui/component_set.h"
#include "engine/ui/hierarchy_order.h"

namespace engine {

class Canvas;
class World;

class CanvasOrder {
 public:
  const std::vector<Canvas*>& in_hierarchy_order(const ComponentSet<Canvas>& canvases, const World& world);
  const std::vector<Canvas*>& in_drawing_order(const ComponentSet<Canvas>& canvases, const World& world);

 private:
  bool drawing_order_holds(const std::vector<Canvas*>& hierarchy) const;
  void sort_for_drawing(const std::vector<Canvas*>& hierarchy);

  HierarchyOrder<Canvas> hierarchy_;
  std::vector<Canvas*> drawn_from_;     // the hierarchy order drawing_ was made from
  std::vector<int> drawn_sort_orders_;  // and its sort orders
  std::vector<Canvas*> drawing_;
};

}  // namespace engine
