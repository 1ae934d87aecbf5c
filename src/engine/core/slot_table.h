#pragma once
// Things reached by handles: each lives in a slot, and each slot has a generation that grows when its
// thing is freed, so a handle to something freed reads as empty even once its slot holds another.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class SlotTable {
 public:
  // Takes the most recently freed slot if there is one.
  SlotId insert(T value);
  // Null for a handle whose thing was freed, or that never named one.
  T* find(SlotId id);
  const T* find(SlotId id) const;
  // Frees the slot and hands the thing back, so the caller decides when it is destroyed.
  T take(SlotId id);
  size_t size() const { return live_; }

  // Every live thing, in slot order.
  template <class Fn>
  void for_each(Fn&& fn) const;

 private:
  struct Slot {
    T value{};
    uint32_t generation = 1;  // 0 never names a live slot
    bool used = false;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

template <class T>
SlotId SlotTable<T>::insert(T value) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.value = std::move(value);
  slot.used = true;
  ++live_;
  return {index, slot.generation};
}

template <class T>
T* SlotTable<T>::find(SlotId id) {
  if (id.index >= slots_.size()) return nullptr;
  Slot& slot = slots_[id.index];
  return slot.used && slot.generation == id.generation ? &slot.value : nullptr;
}

template <class T>
const T* SlotTable<T>::find(SlotId id) const {
  return const_cast<SlotTable*>(this)->find(id);
}

template <class T>
T SlotTable<T>::take(SlotId id) {
  if (!find(id)) return T{};
  Slot& slot = slots_[id.index];
  T value = std::move(slot.value);
  slot.value = T{};
  slot.used = false;
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
  --live_;
  return value;
}

template <class T>
template <class Fn>
void SlotTable<T>::for_each(Fn&& fn) const {
  for (const Slot& slot : slots_) {
    if (slot.used) fn(slot.value);
  }
}

}  // namespace engine
