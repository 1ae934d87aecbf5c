/*
 * Builds gestures as lists of steps and plays them. An object is first turned into a screen point,
 * the points into down, move and up steps, and apply() feeds each step to the world's Input.
 * Playing at once steps the world after every event, while a caller holding the gesture can pace
 * it itself.
 */
#include "engine/input/pointer_gestures.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/view/camera.h"

namespace engine {

std::optional<Vec2> screen_point_of(World& world, const GameObject& object) {
  if (EventSystem* events = world.find_service<EventSystem>(); events && events->layer()) {
    // A layer that does not show the object gives nothing, and the camera below places it instead.
    if (std::optional<Vec2> shown = events->layer()->screen_point_of(object)) return shown;
  }
  const Camera* camera = Camera::main(world);
  if (!camera) return std::nullopt;
  Vec3 p = camera->world_to_screen(object.transform().position());
  return Vec2{p.x, p.y};
}

Gesture press_gesture(Vec2 at) { return Gesture{{PointerStep::Kind::Down, at}, {PointerStep::Kind::Up, at}}; }

std::optional<Gesture> press_gesture(World& world, const GameObject& object) {
  std::optional<Vec2> at = screen_point_of(world, object);
  if (!at) return std::nullopt;
  return press_gesture(*at);
}

Gesture drag_gesture(Vec2 from, Vec2 to, int moves) {
  Gesture steps{{PointerStep::Kind::Down, from}};
  // A count of zero or less still gives one move, which keeps the division below valid. The
  // default of 8 makes ten steps with the down and the up.
  moves = std::max(moves, 1);
  for (int i = 1; i <= moves; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(moves);
    steps.push_back({PointerStep::Kind::Move, from + (to - from) * t});
  }
  steps.push_back({PointerStep::Kind::Up, to});
  return steps;
}

std::optional<Gesture> drag_gesture(World& world, const GameObject& from, const GameObject& to, int moves) {
  std::optional<Vec2> start = screen_point_of(world, from);
  std::optional<Vec2> end = screen_point_of(world, to);
  // Either end missing cancels the whole drag, so no press is left without its release.
  if (!start || !end) return std::nullopt;
  return drag_gesture(*start, *end, moves);
}

void apply(World& world, const PointerStep& step) {
  Input& input = world.service<Input>();
  switch (step.kind) {
    case PointerStep::Kind::Down: input.pointer_down(step.at); break;
    case PointerStep::Kind::Move: input.pointer_move(step.at); break;
    case PointerStep::Kind::Up: input.pointer_up(step.at); break;
  }
}

namespace {
bool play_at_once(World& world, const std::optional<Gesture>& gesture) {
  if (!gesture) return false;
  for (const PointerStep& step : *gesture) {
    apply(world, step);
    // Each event needs its own frame: a down and an up taken in the same frame would leave Input's
    // held() false throughout.
    world.step();
  }
  return true;
}
}  // namespace

// The gesture is complete before its first event, so its points stay put if the object moves
// meanwhile.
bool press(World& world, GameObject& object) { return play_at_once(world, press_gesture(world, object)); }

bool drag(World& world, GameObject& from, GameObject& to, int moves) {
  return play_at_once(world, drag_gesture(world, from, to, moves));
}

void pointer_down(World& world, Vec2 p) { apply(world, {PointerStep::Kind::Down, p}); }
void pointer_move(World& world, Vec2 p) { apply(world, {PointerStep::Kind::Move, p}); }
void pointer_up(World& world, Vec2 p) { apply(world, {PointerStep::Kind::Up, p}); }

}  // namespace engine
