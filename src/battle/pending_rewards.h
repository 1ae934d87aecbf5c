#pragma once
// The gems and keys a battle leaves for the menu ("tmpgem", "tmpkey") put into the wallet at once. A
// battle played again straight away writes its own pending amounts over the last ones, so those cannot
// wait for the menu's next visit.
#include "progress/level_loader.h"

namespace battle {

void bank_pending_rewards(progress::LevelLoader& loader);

}  // namespace battle
