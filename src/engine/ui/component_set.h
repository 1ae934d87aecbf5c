#pragma once
// Enabled components of one kind in no particular order: joining and leaving cost the same however many
// there are, and nothing is ever sorted. For what only needs to know who is there.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

template <class T>
class ComponentSet {
 public:
  void add(const Component& component, T& item) {
    if (!places_.try_emplace(key(component.id()), items_.size()).second) return;
    items_.push_back(&item);
    owners_.push_back(component.id());
    ++version_;
  }

  void remove(const Component& component) {
    auto it = places_.find(key(component.id()));
    if (it == places_.end()) return;
    size_t place = it->second;
    places_.erase(it);
    // The last member takes the leaver's place.
    if (place + 1 != items_.size()) {
      items_[place] = items_.back();
      owners_[place] = owners_.back();
      places_[key(owners_[place])] = place;
    }
    items_.pop_back();
    owners_.pop_back();
    ++version_;
  }

  const std::vector<T*>& items() const { return items_; }
  // Grows with every member that joins or leaves.
  uint64_t version() const { return version_; }

 private:
  static uint64_t key(SlotId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

  std::vector<T*> items_;
  std::vector<SlotId> owners_;
  std::unordered_map<uint64_t, size_t> places_;
  uint64_t version_ = 0;
};

}  // namespace engine
