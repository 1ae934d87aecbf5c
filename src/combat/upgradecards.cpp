#include "combat/upgradecards.h"

#include "engine/core/world.h"

void upgradecards::describe(engine::Describe<upgradecards>& d) { d.field("starter", &upgradecards::starter); }

void upgradecards::start() { starter = get<combat::CombatHost>(); }
