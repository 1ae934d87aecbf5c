#pragma once
// The enabled canvases in hierarchy order, and in drawing order (by sort order, ties in hierarchy
// order). Sorted again only when a canvas comes or goes, objects change places or a sort order
// changes; the sort reads the canvases' own places in the tree, so it never ranks the whole world.
#include <cstdint>
#include <vector>

#include "engine/ui/component_set.h"

namespace engine {

class Canvas;
class World;

class CanvasOrder {
 public:
  const std::vector<Canvas*>& in_hierarchy_order(const ComponentSet<Canvas>& canvases, const World& world);
  const std::vector<Canvas*>& in_drawing_order(const ComponentSet<Canvas>& canvases, const World& world);

 private:
  void sort_by_hierarchy(const ComponentSet<Canvas>& canvases);
  bool sort_orders_changed() const;
  void sort_for_drawing();

  std::vector<Canvas*> hierarchy_;
  std::vector<Canvas*> drawing_;
  std::vector<int> drawn_sort_orders_;  // hierarchy_'s sort orders when drawing_ was made
  bool sorted_ = false;
  bool drawing_sorted_ = false;
  uint64_t sorted_for_ = 0;       // canvas set version
  uint64_t sorted_in_order_ = 0;  // world hierarchy order version
};

}  // namespace engine
