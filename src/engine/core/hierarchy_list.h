#pragma once
// Components a service keeps in hierarchy order: by their objects' ranks, then in the order they were
// added to their object. Sorted again only when a member joins or objects change places; a member that
// leaves is dropped on the next look, so a batch of leavers costs one pass.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"

namespace engine {

template <class T>
class HierarchyList {
 public:
  struct Member {
    SlotId id;
    SlotId object;
    uint64_t creation_order;
    T* item;
    bool live;
    uint32_t rank;  // as of the last sort
  };

  // `item` is the component seen as what the service wants of it (an interface, or the component itself).
  void add(const Component& component, T& item);
  void remove(const Component& component);
  // Null unless the component is a member.
  T* find(const Component& component) const;
  bool empty() const { return index_.empty(); }
  // Grows with every member that joins or leaves.
  uint64_t version() const { return version_; }

  // The members in hierarchy order. Walk it by index: a member that leaves meanwhile has `live` cleared,
  // and one that joins is appended.
  const std::vector<Member>& ordered(const World& world);

 private:
  static uint64_t key(SlotId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
  void drop_leavers();
  void sort(const World& world);

  std::vector<Member> members_;
  std::unordered_map<uint64_t, size_t> index_;  // live members' places in members_
  bool has_leavers_ = false;
  bool unsorted_ = false;
  uint64_t sorted_order_version_ = 0;
  uint64_t version_ = 0;
};

template <class T>
void HierarchyList<T>::add(const Component& component, T& item) {
  SlotId id = component.id();
  if (index_.count(key(id))) return;
  index_[key(id)] = members_.size();
  members_.push_back({id, component.object().id(), component.creation_order(), &item, true, 0});
  unsorted_ = true;
  ++version_;
}

template <class T>
void HierarchyList<T>::remove(const Component& component) {
  auto it = index_.find(key(component.id()));
  if (it == index_.end()) return;
  members_[it->second].live = false;
  index_.erase(it);
  has_leavers_ = true;
  ++version_;
}

template <class T>
T* HierarchyList<T>::find(const Component& component) const {
  auto it = index_.find(key(component.id()));
  return it == index_.end() ? nullptr : members_[it->second].item;
}

template <class T>
const std::vector<typename HierarchyList<T>::Member>& HierarchyList<T>::ordered(const World& world) {
  if (has_leavers_) drop_leavers();
  if (unsorted_ || sorted_order_version_ != world.hierarchy_order_version()) sort(world);
  return members_;
}

template <class T>
void HierarchyList<T>::drop_leavers() {
  has_leavers_ = false;
  members_.erase(std::remove_if(members_.begin(), members_.end(), [](const Member& m) { return !m.live; }),
                 members_.end());
  for (size_t i = 0; i < members_.size(); ++i) index_[key(members_[i].id)] = i;
}

template <class T>
void HierarchyList<T>::sort(const World& world) {
  unsorted_ = false;
  sorted_order_version_ = world.hierarchy_order_version();
  for (Member& m : members_) {
    const GameObject* object = world.find(m.object);
    m.rank = object ? world.hierarchy_rank(*object) : 0u;
  }
  std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.creation_order < b.creation_order;
  });
  for (size_t i = 0; i < members_.size(); ++i) index_[key(members_[i].id)] = i;
}

}  // namespace engine
