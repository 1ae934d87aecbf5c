/*
 * Registers the game's types, then adds the two spies to the same global registry under their
 * class names.
 */
#include "support/types.h"

#include "engine/core/reflection.h"
#include "game/game.h"
#include "support/spy_combat_host.h"
#include "support/weapon_spy.h"

namespace test_support {

void register_types() {
  game::register_types();
  engine::TypeRegistry::global().add<WeaponSpy>("WeaponSpy");
  engine::TypeRegistry::global().add<SpyCombatHost>("SpyCombatHost");
}

}  // namespace test_support
