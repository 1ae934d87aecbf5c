#pragma once
// Handles to scene objects and components: an index into the world's slot table plus a generation.
// A handle to something destroyed reads as empty.
#include <cstdint>
#include <type_traits>

namespace engine {

class World;
class GameObject;
class Component;

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  constexpr bool operator==(const SlotId&) const = default;
};

namespace detail {
GameObject* resolve_object(const World* world, SlotId id);
Component* resolve_component(const World* world, SlotId id);
SlotId id_of(const GameObject& object);
SlotId id_of(const Component& component);
World* world_of(const GameObject& object);
World* world_of(const Component& component);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* target) {
    if (target) {
      world_ = detail::world_of(*target);
      id_ = detail::id_of(*target);
    }
  }
  Ref(const T& target) : Ref(&target) {}
  Ref(World* world, SlotId id) : world_(world), id_(id) {}

  T* get() const {
    if (!world_) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return detail::resolve_object(world_, id_);
    } else {
      return static_cast<T*>(detail::resolve_component(world_, id_));
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  SlotId id() const { return id_; }
  World* world() const { return world_; }

 private:
  World* world_ = nullptr;
  SlotId id_{};
};

using ObjectRef = Ref<GameObject>;

}  // namespace engine
