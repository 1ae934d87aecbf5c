#pragma once
// Which trigger hooks a component class overrides, told from the class itself, so that physics tells
// a contact only to the components that do something with it.
#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
class Component;

enum TriggerHook : uint8_t { kTriggerEnter = 1, kTriggerStay = 2, kTriggerExit = 4 };
inline constexpr uint8_t kAllTriggerHooks = kTriggerEnter | kTriggerStay | kTriggerExit;

// A hook the class declares where it cannot be named from here (a private override) counts as overridden.
template <class T>
constexpr uint8_t trigger_hooks_of() {
  using Hook = void (Component::*)(Collider&);
  uint8_t hooks = 0;
  if constexpr (requires { &T::on_trigger_enter; }) {
    if (!std::is_same_v<decltype(&T::on_trigger_enter), Hook>) hooks |= kTriggerEnter;
  } else {
    hooks |= kTriggerEnter;
  }
  if constexpr (requires { &T::on_trigger_stay; }) {
    if (!std::is_same_v<decltype(&T::on_trigger_stay), Hook>) hooks |= kTriggerStay;
  } else {
    hooks |= kTriggerStay;
  }
  if constexpr (requires { &T::on_trigger_exit; }) {
    if (!std::is_same_v<decltype(&T::on_trigger_exit), Hook>) hooks |= kTriggerExit;
  } else {
    hooks |= kTriggerExit;
  }
  return hooks;
}

}  // namespace engine
