#pragma once
// What lies over the world and sees pointer events before it does (the UI). The event system knows it
// only through this.
#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class PointerLayer {
 public:
  virtual ~PointerLayer() = default;
  // Brings the layer up to date before a frame's events are handed out.
  virtual void prepare() = 0;
  // The topmost object of the layer that takes pointer events at a screen point; null where none does.
  virtual GameObject* target_at(Vec2 screen_point) = 0;
  // False if nothing of the layer takes the press, which then goes to the world.
  virtual bool pointer_down(Vec2 screen_point) = 0;
  virtual void pointer_move(Vec2 screen_point) = 0;
  virtual void pointer_up(Vec2 screen_point) = 0;
  // Where the layer shows the object, if it shows it at all.
  virtual std::optional<Vec2> screen_point_of(const GameObject& object) const = 0;
};

}  // namespace engine
