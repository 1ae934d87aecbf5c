#pragma once
// The base of every behaviour: hooks the world calls, and the helpers a behaviour uses to reach its
// object, its neighbours, time and the scheduler.
#include <string>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/trigger_hooks.h"

namespace engine {

class Collider;
class Transform;
struct TypeInfo;

// On a cache line of its own: the frame loop reads the base of thousands of components a frame, and a
// class's own fields then begin on the next line instead of straddling two.
class alignas(64) Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Hooks, all optional. See the frame order in world.h.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // A disabled component gets no update or fixed_update calls.
  bool enabled = true;

  GameObject& object() const { return *object_; }
  World& world() const;
  // Its handle in the world; Ref<T> holds one.
  SlotId id() const { return id_; }
  Transform& transform() const;
  const TypeInfo* type() const { return type_; }
  // The trigger hooks its class overrides (TriggerHook bits).
  uint8_t trigger_hooks() const { return trigger_hooks_; }
  // The registered type name ("starter"), or "?" for an unregistered type.
  const char* type_name() const;
  bool is_active_and_enabled() const;
  // When it was added, among every component of the world; a component's order among its object's.
  uint64_t creation_order() const { return creation_order_; }

  // Finding other components (see GameObject for the search rules).
  template <class T>
  T* get() const;
  template <class T>
  T* in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> all_in_children(bool include_inactive = false) const;
  template <class T>
  T* in_parents() const;

  // Runs `operation` of this component after `delay` game seconds, even if the object is inactive by then.
  template <class C>
  void invoke(void (C::*operation)(), float delay);
  // The same by the operation's registered name; false if the type has no such operation.
  bool invoke(const std::string& operation, float delay);

  // Starts a timed routine; its first part runs before this returns.
  void start_routine(Routine routine);
  void stop_all_routines();

 private:
  friend class World;
  friend class HookList;
  friend SlotId detail::id_of(const Component&);
  friend World* detail::world_of(const Component&);

  World* world_ = nullptr;
  GameObject* object_ = nullptr;  // its owner, which outlives it
  SlotId id_{};
  const TypeInfo* type_ = nullptr;
  uint64_t creation_order_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool live_ = false;  // between its on_enable and on_disable: the services and the frame loop count it in
  uint8_t frame_hooks_ = kUpdateHook | kFixedUpdateHook;
  uint8_t trigger_hooks_ = kAllTriggerHooks;
  uint8_t hook_listed_ = 0;  // the hook lists that hold a place for it
};

}  // namespace engine
