#pragma once
// The sim's pointer actions, through the same input path a person's finger takes.
#include <string>

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace sim {

bool press_object(platform::World& world, platform::GameObject& object, std::string* error);
bool drag_object(platform::World& world, platform::GameObject& from, platform::GameObject& to, std::string* error);
// `what` is "down", "move" or "up"; x and y in screen pixels, origin bottom left.
bool pointer_event(platform::World& world, const std::string& what, float x, float y, std::string* error);

}  // namespace sim
