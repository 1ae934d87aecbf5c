#pragma once
// The bonuses of the battle under way. The battle controller reads them from the progress at its
// set-up and holds them here, where the fight's components consult them; a world where no battle was
// set up has none.
#include "progress/battle_bonuses.h"

namespace engine {
class World;
}

namespace progress {

void hold_battle_bonuses(engine::World& world, const BattleBonuses& bonuses);
const BattleBonuses& battle_bonuses(const engine::World& world);

}  // namespace progress
