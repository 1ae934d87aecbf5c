#pragma once
// A subsystem of the world (physics, input, drawing...) that takes part in the frame without the
// world knowing it by name.
#include <cstdint>

namespace engine {

class Component;
class GameObject;
class World;

class Service {
 public:
  virtual ~Service() = default;
  virtual void frame_begin() {}
  // After fixed_update of every component, once per physics step.
  virtual void physics_step(float /*step_seconds*/) {}
  // After the physics steps, before update: pointer events are dispatched here.
  virtual void before_update() {}
  virtual void after_update() {}
  virtual void end_of_frame() {}
  // An object (and each of its descendants) is about to be freed.
  virtual void object_destroyed(GameObject&) {}
  // A component is enabled (just before its on_enable) or disabled (just before its on_disable, or as it
  // is freed). A service made later is first told of every component enabled by then.
  virtual void component_enabled(Component&) {}
  virtual void component_disabled(Component&) {}
};

// Each service type's place in a world's table of services, given the first time the type is asked
// for: finding a service, which many components do every frame, is then an index, not a comparison of
// type names.
namespace detail {
uint32_t next_service_slot();
}  // namespace detail

template <class S>
uint32_t service_slot() {
  static const uint32_t slot = detail::next_service_slot();
  return slot;
}

}  // namespace engine
