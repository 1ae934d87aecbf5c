#include "engine/core/hook_list.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void HookList::join(Component& c) {
  if (c.hook_listed_ & hook_) return;  // its place from before it left is still here
  c.hook_listed_ |= hook_;
  if (!entries_.empty() && entries_.back().creation_order > c.creation_order_) unsorted_ = true;
  entries_.push_back({c.id_, c.creation_order_});
}

void HookList::sort() {
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.creation_order < b.creation_order; });
  unsorted_ = false;
}

void HookList::call(Component& c) const {
  if (hook_ == kUpdateHook) {
    c.update();
  } else {
    c.fixed_update();
  }
}

// A crowd's components and objects lie wherever they were allocated: each is asked for a few calls
// ahead, the component first and its object once the component is at hand.
void HookList::prefetch(const World& world, size_t index) const {
  constexpr size_t kComponentAhead = 8, kObjectAhead = 4;
  if (index + kComponentAhead < entries_.size()) {
    if (Component* c = world.find_component(entries_[index + kComponentAhead].id)) __builtin_prefetch(c);
  }
  if (index + kObjectAhead < entries_.size()) {
    if (Component* c = world.find_component(entries_[index + kObjectAhead].id)) __builtin_prefetch(&c->object());
  }
}

void HookList::run(const World& world) {
  if (unsorted_) sort();
  for (size_t i = 0; i < entries_.size(); ++i) {
    prefetch(world, i);
    const Entry entry = entries_[i];
    Component* c = world.find_component(entry.id);
    if (!c || !c->live_ || !c->started_ || !c->enabled || !c->object().active_in_hierarchy()) continue;
    call(*c);
    if (!unsorted_) continue;
    // An earlier component came back during the call: go on from this one's place in the new order.
    sort();
    auto here = std::lower_bound(entries_.begin(), entries_.end(), entry.creation_order,
                                 [](const Entry& e, uint64_t order) { return e.creation_order < order; });
    i = static_cast<size_t>(here - entries_.begin());
  }
}

void HookList::compact(const World& world) {
  if (!has_leavers_) return;
  has_leavers_ = false;
  auto gone = [&](const Entry& e) {
    Component* c = world.find_component(e.id);
    if (c && c->live_) return false;
    if (c) c->hook_listed_ &= static_cast<uint8_t>(~hook_);
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
}

}  // namespace engine
