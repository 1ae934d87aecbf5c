#pragma once
// Hands this frame's pointer events to what is under the pointer, before the components update. The
// layer over the world (the UI) sees each event first; a press it does not take goes to the nearest
// world object with a pointer-down handler along the main camera's ray.
#include <unordered_map>

#include "engine/core/interface_cast.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_layer.h"

namespace engine {

class EventSystem : public Service {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  void before_update() override;
  void component_enabled(Component& component) override;
  void component_disabled(Component& component) override;

  // One layer at most; the UI sets itself.
  void set_layer(PointerLayer& layer) { layer_ = &layer; }
  PointerLayer* layer() const { return layer_; }
  // What a press at a screen point would reach: the layer's target, else the world object hit.
  GameObject* press_target_at(Vec2 screen_point);

  // An enabled pointer-down handler on the object.
  bool has_pointer_handler(const GameObject& object) const;
  // Tells every enabled pointer-down handler on the object.
  void tell_pointer_down(GameObject& object);

 private:
  PointerDownHandler* handler_of(const Component& component) const;
  GameObject* world_target_at(Vec2 screen_point) const;

  World& world_;
  PointerLayer* layer_ = nullptr;
  InterfaceCast<PointerDownHandler> as_handler_;
  std::unordered_map<uint64_t, PointerDownHandler*> handlers_;  // enabled components by handle
};

}  // namespace engine
