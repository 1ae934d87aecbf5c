/*
 * Finds where an object lies on the screen and plays presses and drags there by feeding the
 * world's Input. These gestures step the world themselves, so a press leaves it two frames further
 * on, and a drag its moves plus two.
 */
#include "engine/input/pointer_actions.h"

#include <algorithm>

#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/world.h"

namespace engine {

std::optional<Vec2> screen_point_of(World& world, const GameObject& object) {
  if (const RectTransform* rect = object.get<RectTransform>(); rect && rect->canvas()) return rect->screen_center();
  const Camera* camera = Camera::main(world);
  if (!camera) return std::nullopt;
  Vec3 p = camera->world_to_screen(object.transform().position());
  return Vec2{p.x, p.y};
}

void pointer_down(World& world, Vec2 p) { world.service<Input>().pointer_down(p); }
void pointer_move(World& world, Vec2 p) { world.service<Input>().pointer_move(p); }
void pointer_up(World& world, Vec2 p) { world.service<Input>().pointer_up(p); }

bool press(World& world, GameObject& object) {
  std::optional<Vec2> at = screen_point_of(world, object);
  if (!at) return false;
  pointer_down(world, *at);
  world.step();
  pointer_up(world, *at);
  world.step();
  return true;
}

bool drag(World& world, GameObject& from, GameObject& to, int move_frames) {
  std::optional<Vec2> start = screen_point_of(world, from);
  // Both ends are fixed before the first step, so an object that moves during the drag is not
  // followed.
  std::optional<Vec2> end = screen_point_of(world, to);
  if (!start || !end) return false;
  pointer_down(world, *start);
  world.step();
  int moves = std::max(move_frames, 1);
  for (int i = 1; i <= moves; ++i) {
    // With 4 moves t is 0.25, 0.5, 0.75 and 1: the last move already reaches the end point, before
    // the release.
    float t = static_cast<float>(i) / static_cast<float>(moves);
    pointer_move(world, *start + (*end - *start) * t);
    world.step();
  }
  pointer_up(world, *end);
  world.step();
  return true;
}

}  // namespace engine
