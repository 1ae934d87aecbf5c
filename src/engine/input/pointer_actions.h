#pragma once
// Pointer gestures on scene objects, through the same input a person's finger takes. The sim's
// "press", "drag" and "pointer" actions and tests use them.
#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class World;

// The centre of its rectangle under a canvas, else its world position through the main camera;
// nothing without either.
std::optional<Vec2> screen_point_of(World& world, const GameObject& object);

// Pointer down over the object, a frame, pointer up, a frame. False (and nothing done) if the object
// has no screen point.
bool press(World& world, GameObject& object);
// Down over `from`, a frame, then `move_frames` moves toward `to` a frame each, up over `to`, a frame.
bool drag(World& world, GameObject& from, GameObject& to, int move_frames = 8);

// Raw events; they take effect with the next frame.
void pointer_down(World& world, Vec2 screen_point);
void pointer_move(World& world, Vec2 screen_point);
void pointer_up(World& world, Vec2 screen_point);

}  // namespace engine
