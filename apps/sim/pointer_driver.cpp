/*
 * Presses, drags and sends raw pointer events into a world, turning a refusal into an error text.
 * Presses and drags are handed whole to the platform's actions, while a raw event is followed by a
 * world step here.
 */
#include "pointer_driver.h"

#include "platform/pointer_actions.h"
#include "platform/world.h"

namespace sim {

namespace {
std::string no_point(const platform::GameObject& o) {
  return o.path() + " has no place on screen (no rectangle under a canvas and no main camera)";
}
}  // namespace

bool press_object(platform::World& world, platform::GameObject& object, std::string* error) {
  if (platform::press(world, object)) return true;
  *error = no_point(object);
  return false;
}

// After a failed drag the start is asked for its screen point: if it has one, the message names
// the end instead.
bool drag_object(platform::World& world, platform::GameObject& from, platform::GameObject& to, std::string* error) {
  if (platform::drag(world, from, to)) return true;
  *error = no_point(platform::screen_point_of(world, from) ? to : from);
  return false;
}

// An unknown event name returns before the step, so the world does not advance.
bool pointer_event(platform::World& world, const std::string& what, float x, float y, std::string* error) {
  platform::Vec2 at{x, y};
  if (what == "down") {
    platform::pointer_down(world, at);
  } else if (what == "move") {
    platform::pointer_move(world, at);
  } else if (what == "up") {
    platform::pointer_up(world, at);
  } else {
    *error = "unknown pointer event \"" + what + "\"";
    return false;
  }
  // Raw events take effect with the next frame.
  world.step();
  return true;
}

}  // namespace sim
