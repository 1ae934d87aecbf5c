#pragma once
// A few UI components kept in hierarchy order (each object before its children, children in order;
// on one object, the order they were added in) by their objects' own places in the tree, so that
// ordering a handful never ranks the whole world. Sorted again only when one comes or goes or objects
// change places.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/component_set.h"

namespace engine {

// Sibling indices from the root down to the object: hierarchy order is the order of these paths, a
// path before its extensions.
std::vector<int> tree_path(const GameObject& object);

template <class T>
class HierarchyOrder {
 public:
  const std::vector<T*>& of(const ComponentSet<T>& set, const World& world) {
    if (!sorted_ || sorted_for_ != set.version() || sorted_in_order_ != world.hierarchy_order_version()) {
      sort(set);
      sorted_ = true;
      sorted_for_ = set.version();
      sorted_in_order_ = world.hierarchy_order_version();
    }
    return ordered_;
  }

 private:
  struct Placed {
    T* item;
    std::vector<int> path;
    uint64_t creation_order;
  };
  void sort(const ComponentSet<T>& set) {
    std::vector<Placed> placed;
    placed.reserve(set.items().size());
    for (T* item : set.items()) placed.push_back({item, tree_path(item->object()), item->creation_order()});
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
      return a.path != b.path ? a.path < b.path : a.creation_order < b.creation_order;
    });
    ordered_.clear();
    for (const Placed& p : placed) ordered_.push_back(p.item);
  }

  std::vector<T*> ordered_;
  bool sorted_ = false;
  uint64_t sorted_for_ = 0;       // set version
  uint64_t sorted_in_order_ = 0;  // world hierarchy order version
};

}  // namespace engine
