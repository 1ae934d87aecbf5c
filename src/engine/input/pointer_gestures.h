#pragma once
// Pointer gestures on scene objects, through the same input a person's finger takes. A gesture is a row of
// pointer events with a frame after each: a frontend that shows every frame plays them one a frame, and
// press() and drag() play them at once.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class World;

struct PointerStep {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vec2 at;  // screen pixels, origin bottom left
};
using Gesture = std::vector<PointerStep>;

inline constexpr int kDragMoves = 8;

// Where the layer over the world (the UI) shows the object, else its world position through the main
// camera; nothing without either.
std::optional<Vec2> screen_point_of(World& world, const GameObject& object);

// Down over the object, then up over it. Nothing if the object has no screen point.
std::optional<Gesture> press_gesture(World& world, const GameObject& object);
Gesture press_gesture(Vec2 at);
// Down over `from`, `moves` moves toward `to` (at least one), up over `to`. Nothing if either has no
// screen point.
std::optional<Gesture> drag_gesture(World& world, const GameObject& from, const GameObject& to, int moves = kDragMoves);
Gesture drag_gesture(Vec2 from, Vec2 to, int moves = kDragMoves);

// Hands the event to the world's input; it takes effect with the next frame.
void apply(World& world, const PointerStep& step);

// The gestures played at once, a frame after each event. False (and nothing done) if an object has no
// screen point.
bool press(World& world, GameObject& object);
bool drag(World& world, GameObject& from, GameObject& to, int moves = kDragMoves);

// Raw events; they take effect with the next frame.
void pointer_down(World& world, Vec2 screen_point);
void pointer_move(World& world, Vec2 screen_point);
void pointer_up(World& world, Vec2 screen_point);

}  // namespace engine
