/*
 * Routes the frame's pointer events, first to the layer and then, for a press the layer declines,
 * to the world object under the pointer. Enabling and disabling components keeps a table of
 * handlers, which both the world search and the delivery read. Moves and releases go to the layer
 * alone.
 */
#include "engine/input/event_system.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/view/camera.h"

namespace engine {

namespace {
// The generation is part of the key, so a component reusing a slot index under a new generation
// does not find the old one's entry.
uint64_t key(SlotId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
}  // namespace

void EventSystem::component_enabled(Component& c) {
  if (PointerDownHandler* handler = as_handler_(c)) handlers_[key(c.id())] = handler;
}

// Erasing a key that was not filed does nothing, so components without a handler need no check.
void EventSystem::component_disabled(Component& c) { handlers_.erase(key(c.id())); }

PointerDownHandler* EventSystem::handler_of(const Component& c) const {
  auto it = handlers_.find(key(c.id()));
  return it == handlers_.end() ? nullptr : it->second;
}

bool EventSystem::has_pointer_handler(const GameObject& object) const {
  for (const auto& c : object.components()) {
    if (c->enabled && handler_of(*c)) return true;
  }
  return false;
}

void EventSystem::tell_pointer_down(GameObject& object) {
  // Handlers may add or remove components: collect the live ones first.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object.components()) {
    if (c->enabled && handler_of(*c)) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& handler : handlers) {
    Component* c = handler.get();
    // An earlier handler in this loop may have removed or disabled this one.
    if (!c || !c->is_active_and_enabled()) continue;
    if (PointerDownHandler* h = handler_of(*c)) h->on_pointer_down();
  }
}

void EventSystem::before_update() {
  Input& input = world_.service<Input>();
  if (input.frame_events().empty()) return;
  // Comes before the first event, so that presses are tested against an up-to-date layer.
  if (layer_) layer_->prepare();
  // A handler may feed more input; that waits for the next frame.
  std::vector<PointerEvent> events = input.frame_events();
  for (const PointerEvent& e : events) {
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        if (!layer_ || !layer_->pointer_down(e.position)) {
          if (GameObject* target = world_target_at(e.position)) tell_pointer_down(*target);
        }
        break;
      case PointerEvent::Kind::Move:
        if (layer_) layer_->pointer_move(e.position);
        break;
      case PointerEvent::Kind::Up:
        if (layer_) layer_->pointer_up(e.position);
        break;
    }
  }
}

GameObject* EventSystem::press_target_at(Vec2 at) {
  if (layer_) {
    if (GameObject* over = layer_->target_at(at)) return over;
  }
  return world_target_at(at);
}

GameObject* EventSystem::world_target_at(Vec2 at) const {
  Camera* camera = Camera::main(world_);
  if (!camera) return nullptr;
  Ray ray = camera->screen_to_ray(at);
  for (const RaycastHit& hit : world_.service<Physics>().raycast_all(ray, camera->far_clip - camera->near_clip)) {
    // A collider on a child thus serves a handler on its parent. A hit with no handler up its
    // whole chain does not block the press; the next hit is tried.
    for (GameObject* o = &hit.collider->object(); o; o = o->parent()) {
      if (has_pointer_handler(*o)) return o;
    }
  }
  return nullptr;
}

}  // namespace engine
