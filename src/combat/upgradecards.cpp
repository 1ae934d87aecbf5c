#include "combat/upgradecards.h"

#include "battle/starter.h"
#include "platform/world.h"

void upgradecards::describe(platform::Describe<upgradecards>& d) { d.field("starter", &upgradecards::starter); }

void upgradecards::start() { starter = get<::starter>(); }
