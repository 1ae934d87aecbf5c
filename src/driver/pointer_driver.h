#pragma once
// The sim's pointer actions, through the same input path a person's finger takes.
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace driver {

bool press_object(engine::World& world, engine::GameObject& object, std::string* error);
bool drag_object(engine::World& world, engine::GameObject& from, engine::GameObject& to, std::string* error);
// `what` is "down", "move" or "up"; x and y in screen pixels, origin bottom left.
bool pointer_event(engine::World& world, const std::string& what, float x, float y, std::string* error);

}  // namespace driver
