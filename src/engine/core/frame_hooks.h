#pragma once
// Which per-frame hooks a component class overrides, told from the class itself, so the frame loop
// calls update and fixed_update only where they do something.
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

enum FrameHook : uint8_t { kUpdateHook = 1, kFixedUpdateHook = 2 };

// A hook the class declares where it cannot be named from here (a private override) counts as overridden.
template <class T>
constexpr uint8_t frame_hooks_of() {
  uint8_t hooks = 0;
  if constexpr (requires { &T::update; }) {
    if (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kUpdateHook;
  } else {
    hooks |= kUpdateHook;
  }
  if constexpr (requires { &T::fixed_update; }) {
    if (!std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>) hooks |= kFixedUpdateHook;
  } else {
    hooks |= kFixedUpdateHook;
  }
  return hooks;
}

}  // namespace engine
