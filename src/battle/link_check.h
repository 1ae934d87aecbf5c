#pragma once
// A check over a freshly loaded scene: every neighbour link between cells runs both ways, since the
// power network looks back from a neighbour in the opposite direction.
#include <vector>

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace battle {

// Throws platform::DataError naming both cells of the first link that does not run both ways.
void check_mutual_links(platform::World& world, const std::vector<platform::GameObject*>& roots);

}  // namespace battle
