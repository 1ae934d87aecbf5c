/*
 * Finds an object's place in the tree by climbing to its root, then reversing the indices
 * gathered.
 */
#include "engine/ui/hierarchy_order.h"

#include <algorithm>

namespace engine {

std::vector<int> tree_path(const GameObject& object) {
  std::vector<int> path;
  for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->sibling_index());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace engine
