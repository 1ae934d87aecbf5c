#pragma once
// Checks over freshly loaded scene data for what the fight cannot run without: every weapon has
// projectiles to fire, and the upgrade cards need at least one kill for an offer.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace combat {

// Throws engine::DataError naming the object and the field of the first fault below the roots.
void check_combat_content(engine::World& world, const std::vector<engine::GameObject*>& roots);
// The same for the weapons below one object, a template's root among them.
void check_weapon_pools(const engine::GameObject& root);

}  // namespace combat
