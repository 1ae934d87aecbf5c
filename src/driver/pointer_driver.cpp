/*
 * Runs pointer actions by way of the engine's pointer functions and turns their plain failure into
 * a message that names the object at fault.
 */
#include "driver/pointer_driver.h"

#include "engine/input/pointer_actions.h"
#include "engine/core/world.h"

namespace driver {

namespace {
std::string no_point(const engine::GameObject& o) {
  return o.path() + " has no place on screen (no rectangle under a canvas and no main camera)";
}
}  // namespace

bool press_object(engine::World& world, engine::GameObject& object, std::string* error) {
  if (engine::press(world, object)) return true;
  *error = no_point(object);
  return false;
}

// A failed drag does not say which end had no point, so `from` is looked up again: if it has one,
// `to` is to blame.
bool drag_object(engine::World& world, engine::GameObject& from, engine::GameObject& to, std::string* error) {
  if (engine::drag(world, from, to)) return true;
  *error = no_point(engine::screen_point_of(world, from) ? to : from);
  return false;
}

// An unknown `what` returns before the step, so a refused event does not advance the world by a
// frame.
bool pointer_event(engine::World& world, const std::string& what, float x, float y, std::string* error) {
  engine::Vec2 at{x, y};
  if (what == "down") {
    engine::pointer_down(world, at);
  } else if (what == "move") {
    engine::pointer_move(world, at);
  } else if (what == "up") {
    engine::pointer_up(world, at);
  } else {
    *error = "unknown pointer event \"" + what + "\"";
    return false;
  }
  // Raw events take effect with the next frame.
  world.step();
  return true;
}

}  // namespace driver
