#pragma once
// Checks of a freshly loaded menu scene: the stage lists run in parallel, so the trophy needs and the
// find buttons must cover every stage slider.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace meta {

// Throws engine::DataError naming the menu's object and the short list.
void check_menu_stages(engine::World& world, const std::vector<engine::GameObject*>& roots);

}  // namespace meta
