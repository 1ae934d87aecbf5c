#pragma once
// Whether a component is a T, asked by class. A registered type keeps the answer for every T it was
// asked about, so a search of an object's components costs an index per component instead of a
// dynamic_cast, which walks the whole ancestry of a class that is not a T.
#include <cstdint>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace engine {

namespace detail {
uint32_t next_cast_slot();
}  // namespace detail

// T's place in every TypeInfo's answers.
template <class T>
uint32_t cast_slot() {
  static const uint32_t slot = detail::next_cast_slot();
  return slot;
}

template <class T>
bool is_a(const Component& component) {
  const TypeInfo* type = component.type();
  if (!type) return dynamic_cast<const T*>(&component) != nullptr;  // an unregistered class
  const uint32_t slot = cast_slot<T>();
  if (type->is_a.size() <= slot) type->is_a.resize(slot + 1, TypeInfo::kNotAsked);
  int8_t& answer = type->is_a[slot];
  if (answer == TypeInfo::kNotAsked) answer = dynamic_cast<const T*>(&component) != nullptr;
  return answer != 0;
}

// The component as a T, or null.
template <class T>
T* component_cast(Component& component) {
  if (!is_a<T>(component)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(&component);
  } else {
    return dynamic_cast<T*>(&component);  // an interface: the cast finds where it lies in the object
  }
}

}  // namespace engine
