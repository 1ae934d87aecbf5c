#pragma once
// The B key of the window and the page: hands the pointer to the built-in auto-player, and takes it
// back, so a player can watch a battle being played from where they left it.
#include <optional>

#include "game/auto_player.h"

namespace engine {
class World;
}

namespace driver {

class AutoPlaySwitch {
 public:
  // Answers whether the auto-player plays now.
  bool toggle(engine::World& world);
  // Before every frame: the auto-player's pointer event, while it plays.
  void act();
  bool playing() const { return player_.has_value(); }

 private:
  std::optional<game::AutoPlayer> player_;
  engine::World* world_ = nullptr;
};

}  // namespace driver
