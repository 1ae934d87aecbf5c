#include "game/component_list.h"

#include "battle/chest.h"
#include "battle/ingame.h"
#include "battle/level_layout.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/itemobj.h"
#include "board/itemui.h"
#include "board/link_check.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/shootitem.h"
#include "combat/upgradecards.h"
#include "engine/core/reflection.h"
#include "engine/data/scene_loader.h"
#include "engine/ui/binding.h"

namespace game {

void register_game_components(engine::TypeRegistry& registry) {
  registry.add<tile>("tile");
  registry.add<itemobj>("itemobj");
  registry.add<itemui>("itemui");
  registry.add<mover>("mover");
  registry.add<starter>("starter");
  registry.add<wavegen>("wavegen");
  registry.add<ingame>("ingame");
  registry.add<tutactivate>("tutactivate");
  registry.add<LevelLayout>("LevelLayout");
  registry.add<chest>("chest");
  registry.add<shootitem>("shootitem");
  registry.add<upgradecards>("upgradecards");
}

// Clearing first keeps it idempotent, and lets a caller that cleared the checks have them back.
void install_scene_checks() {
  engine::SceneLoader::clear_checks();
  engine::SceneLoader::add_check(board::check_mutual_links);
  engine::SceneLoader::add_check(engine::check_bindings);
}

}  // namespace game
