#include "engine/core/hook_list.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {

bool earlier(uint64_t a, uint64_t b) { return a < b; }

// Orders a heap whose top is the earliest member.
template <typename Entry>
bool later(const Entry& a, const Entry& b) {
  return earlier(b.creation_order, a.creation_order);
}

}  // namespace

void HookList::join(Component& c) {
  if (c.hook_listed_ & hook_) return;  // its place from before it left is still here
  c.hook_listed_ |= hook_;
  const Entry entry{&c, c.id_, c.creation_order_};
  joiners_.push_back(entry);
  if (!running_ || !earlier(run_position_, entry.creation_order)) return;
  still_to_come_.push_back(entry);
  std::push_heap(still_to_come_.begin(), still_to_come_.end(), later<Entry>);
}

// Joiners come in batches (a wave, a pool re-activated): one merge each frame instead of a sort each join.
void HookList::file_joiners() {
  if (joiners_.empty()) return;
  auto by_order = [](const Entry& a, const Entry& b) { return earlier(a.creation_order, b.creation_order); };
  if (!std::is_sorted(joiners_.begin(), joiners_.end(), by_order)) {
    std::sort(joiners_.begin(), joiners_.end(), by_order);
  }
  const auto old_end = static_cast<std::ptrdiff_t>(entries_.size());
  entries_.insert(entries_.end(), joiners_.begin(), joiners_.end());
  joiners_.clear();
  auto middle = entries_.begin() + old_end;
  if (middle != entries_.begin() && middle != entries_.end() && by_order(*middle, *(middle - 1))) {
    std::inplace_merge(entries_.begin(), middle, entries_.end(), by_order);
  }
}

void HookList::call(Component& c) const {
  if (hook_ == kUpdateHook) {
    c.update();
  } else {
    c.fixed_update();
  }
}

// A look-up of each member's slot a call costs more than the call of a small update: the pointers are
// used as long as no component was freed since the members were last checked.
Component* HookList::resolve(const World& world, const Entry& entry) const {
  return world.components_freed() == checked_at_frees_ ? entry.component : world.find_component(entry.id);
}

// A crowd's components and objects lie wherever they were allocated: each is asked for a few calls
// ahead, the component first and its object once the component is at hand.
void HookList::prefetch(const World& world, size_t index) const {
  constexpr size_t kComponentAhead = 8, kObjectAhead = 4;
  if (index + kComponentAhead < entries_.size()) {
    if (Component* c = resolve(world, entries_[index + kComponentAhead])) __builtin_prefetch(c);
  }
  if (index + kObjectAhead < entries_.size()) {
    if (Component* c = resolve(world, entries_[index + kObjectAhead])) __builtin_prefetch(&c->object());
  }
}

// The earlier of the filed members' next and the earliest joiner still to come.
bool HookList::next_of_run(size_t& index, Entry& next) {
  const bool filed_left = index < entries_.size();
  if (still_to_come_.empty()) {
    if (!filed_left) return false;
    next = entries_[index++];
    return true;
  }
  if (filed_left && earlier(entries_[index].creation_order, still_to_come_.front().creation_order)) {
    next = entries_[index++];
    return true;
  }
  std::pop_heap(still_to_come_.begin(), still_to_come_.end(), later<Entry>);
  next = still_to_come_.back();
  still_to_come_.pop_back();
  return true;
}

void HookList::run(const World& world) {
  file_joiners();
  running_ = true;
  size_t index = 0;
  Entry entry{};
  while (next_of_run(index, entry)) {
    prefetch(world, index);
    run_position_ = entry.creation_order;
    Component* c = resolve(world, entry);
    if (!c || !c->live_ || !c->started_ || !c->enabled || !c->object().active_in_hierarchy()) continue;
    call(*c);
  }
  running_ = false;
  file_joiners();
}

void HookList::compact(const World& world) {
  if (!has_leavers_ && world.components_freed() == checked_at_frees_) return;
  has_leavers_ = false;
  file_joiners();
  auto gone = [&](const Entry& e) {
    Component* c = world.find_component(e.id);
    if (c && c->live_) return false;
    if (c) c->hook_listed_ &= static_cast<uint8_t>(~hook_);
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
  // Every member left is live, so its pointer is good.
  checked_at_frees_ = world.components_freed();
}

}  // namespace engine
