#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/input/event_system.h"

namespace engine {

void Input::pointer_down(Vec2 position) {
  // A second down without an up (a lost release) is read as a release first.
  if (down_) queue(PointerEvent::Kind::Up, position);
  queue(PointerEvent::Kind::Down, position);
}

void Input::pointer_move(Vec2 position) { queue(PointerEvent::Kind::Move, position); }

void Input::pointer_up(Vec2 position) {
  if (!down_) {
    queue(PointerEvent::Kind::Move, position);
    return;
  }
  queue(PointerEvent::Kind::Up, position);
}

void Input::queue(PointerEvent::Kind kind, Vec2 position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  if (kind == PointerEvent::Kind::Down) down_ = true;
  if (kind == PointerEvent::Kind::Up) down_ = false;
  queued_.push_back({kind, position});
  // The event system must exist to take the events when the frame comes.
  world_.service<EventSystem>();
}

void Input::frame_begin() {
  frame_events_.clear();
  frame_events_.swap(queued_);
  pressed_ = released_ = false;
  for (const PointerEvent& e : frame_events_) {
    if (e.kind == PointerEvent::Kind::Down) pressed_ = true;
    if (e.kind == PointerEvent::Kind::Up) released_ = true;
    position_ = e.position;
  }
  held_ = down_;
}

}  // namespace engine
