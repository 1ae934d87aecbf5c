#pragma once
// A check over a freshly loaded scene: every wave generator can play its battle to the end, so that bad
// wave data stops the load with a message instead of a battle that can never be won.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace battle {

// Throws engine::DataError naming the wave generator and the field: negative `coinstart`, `totalwaves`
// outside 1 to 10, or a played wave with enemies to spawn and no template to spawn them from.
void check_waves(engine::World& world, const std::vector<engine::GameObject*>& roots);

}  // namespace battle
