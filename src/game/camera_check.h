#pragma once
// A scene check: a scene with a battle, the menu or a match in it has a camera to show them through;
// without one the game would play on behind a blank screen.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Throws engine::DataError naming the controller's object when no enabled camera on an active object
// is below the roots.
void check_scene_camera(engine::World& world, const std::vector<engine::GameObject*>& roots);

}  // namespace game
