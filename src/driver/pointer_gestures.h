#pragma once
// Pointer gestures on scene objects, through the same input a person's finger takes. A gesture is a row of
// pointer events with a frame after each: a frontend that shows every frame plays them one a frame, and
// press() and drag() play them at once. The scripts' "press", "drag" and "pointer" actions and tests use them.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace driver {

struct PointerStep {
  enum class Kind { Down, Move, Up };
  Kind kind;
  engine::Vec2 at;  // screen pixels, origin bottom left
};
using Gesture = std::vector<PointerStep>;

inline constexpr int kDragMoves = 8;

// The centre of its rectangle under a canvas, else its world position through the main camera;
// nothing without either.
std::optional<engine::Vec2> screen_point_of(engine::World& world, const engine::GameObject& object);

// Down over the object, then up over it. Nothing if the object has no screen point.
std::optional<Gesture> press_gesture(engine::World& world, const engine::GameObject& object);
// Down over `from`, `moves` moves toward `to` (at least one), up over `to`. Nothing if either has no
// screen point.
std::optional<Gesture> drag_gesture(engine::World& world, const engine::GameObject& from,
                                    const engine::GameObject& to, int moves = kDragMoves);

// Hands the event to the world's input; it takes effect with the next frame.
void apply(engine::World& world, const PointerStep& step);

// The gestures played at once, a frame after each event. False (and nothing done) if an object has no
// screen point.
bool press(engine::World& world, engine::GameObject& object);
bool drag(engine::World& world, engine::GameObject& from, engine::GameObject& to, int moves = kDragMoves);

// Raw events; they take effect with the next frame.
void pointer_down(engine::World& world, engine::Vec2 screen_point);
void pointer_move(engine::World& world, engine::Vec2 screen_point);
void pointer_up(engine::World& world, engine::Vec2 screen_point);

}  // namespace driver

// The engine's and the game's tests drive the pointer by these names.
namespace engine {
using driver::drag;
using driver::pointer_down;
using driver::pointer_move;
using driver::pointer_up;
using driver::press;
using driver::screen_point_of;
}  // namespace engine
