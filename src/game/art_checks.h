#pragma once
// Scene checks of the art a scene names: every icon of a shape or an image is in
// assets/icons/index.json, and every sound of a button is in assets/sounds/index.json.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

void check_named_art(engine::World& world, const std::vector<engine::GameObject*>& roots);

}  // namespace game
