/*
 * Fills the tables that turn ids of an original tree into ids of its copy: begin empties them,
 * pairs are added in any order, and seal sorts them for the binary search in look_up.
 */
#include "engine/core/tree_remap.h"

#include <algorithm>

namespace engine {

namespace {

bool before(SlotId a, SlotId b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }

}  // namespace

void TreeRemap::begin(const World& original, World& copy) {
  original_ = &original;
  copy_ = &copy;
  objects_.clear();
  components_.clear();
  copied_.clear();
  tree.clear();
}

void TreeRemap::add_component(const Component& from, Component& to) {
  components_.push_back({from.id(), to.id()});
  copied_.push_back({&from, &to});
}

void TreeRemap::sort(std::vector<Entry>& table) {
  std::sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return before(a.from, b.from); });
}

void TreeRemap::seal() {
  sort(objects_);
  sort(components_);
}

RefRemap::Place TreeRemap::look_up(const std::vector<Entry>& table, World* world, SlotId id) const {
  if (world != original_) return {world, id};
  auto it = std::lower_bound(table.begin(), table.end(), id,
                             [](const Entry& entry, SlotId wanted) { return before(entry.from, wanted); });
  // An id outside the copied tree is not in the table and comes back unchanged, so it still names
  // the object it named before.
  return it != table.end() && it->from == id ? Place{copy_, it->to} : Place{world, id};
}

}  // namespace engine
