#include "game/component_list.h"

#include "platform/reflection.h"
#include "platform/scene_loader.h"

namespace game {

void register_game_components(platform::TypeRegistry& registry) {
  (void)registry;
}

void install_scene_checks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
}

}  // namespace game
