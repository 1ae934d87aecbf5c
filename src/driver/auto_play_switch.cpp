#include "driver/auto_play_switch.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace driver {

bool AutoPlaySwitch::toggle(engine::World& world) {
  if (!player_) {
    world_ = &world;
    player_.emplace(world);
    return true;
  }
  player_.reset();
  // A drag it had under way must not leave the pointer held.
  engine::Input& input = world_->service<engine::Input>();
  if (input.held()) input.pointer_up(input.position());
  return false;
}

void AutoPlaySwitch::act() {
  if (player_) player_->act();
}

}  // namespace driver
