#pragma once
// A component that wants the pointer press over its object (a UI element under a canvas, or a world
// object with a collider) implements this besides deriving from Component.
namespace engine {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down() = 0;
};

}  // namespace engine
