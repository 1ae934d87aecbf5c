#pragma once
// The pointer (mouse and touch alike). Frontends and scripts feed events between frames; each frame
// takes the events that came in since the last one, so pressed and released last exactly one frame.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class World;

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  Vec2 position{};
};

class Input : public Service {
 public:
  explicit Input(World& world) : world_(world) {}

  // Screen pixels, origin bottom left.
  void pointer_down(Vec2 position);
  void pointer_move(Vec2 position);
  void pointer_up(Vec2 position);

  bool held() const { return held_; }
  bool pressed_this_frame() const { return pressed_; }
  bool released_this_frame() const { return released_; }
  Vec2 position() const { return position_; }
  // This frame's events in the order they came.
  const std::vector<PointerEvent>& frame_events() const { return frame_events_; }

  void frame_begin() override;

 private:
  void queue(PointerEvent::Kind kind, Vec2 position);

  World& world_;
  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> frame_events_;
  bool down_ = false;  // as of the last event fed, which the next frame takes over
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  Vec2 position_{};
};

}  // namespace engine
