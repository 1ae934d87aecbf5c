#pragma once
// A check over a freshly loaded scene: every neighbour link between cells runs both ways, since the
// power network looks back from a neighbour in the opposite direction.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace board {

// Throws engine::DataError naming both cells of the first link that does not run both ways.
void check_mutual_links(engine::World& world, const std::vector<engine::GameObject*>& roots);

}  // namespace board
