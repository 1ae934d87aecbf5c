/*
 * Finds the battle by casting each component of the scene to the host interface, so a caller needs
 * no knowledge of the class that implements it.
 */
#include "combat/combat_host.h"

#include "engine/core/world.h"

namespace combat {

CombatHost* find_combat_host(engine::World& world) {
  for (engine::Component* c : world.all_components_in_hierarchy_order()) {
    if (auto* host = dynamic_cast<CombatHost*>(c)) return host;
  }
  return nullptr;
}

}  // namespace combat
