#include "game/component_list.h"

#include <vector>

#include "battle/chest.h"
#include "battle/ingame.h"
#include "battle/level_layout.h"
#include "battle/offer_check.h"
#include "battle/scene_switch.h"
#include "battle/screencanv.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wave_check.h"
#include "battle/wavegen.h"
#include "board/combopart.h"
#include "board/itemobj.h"
#include "board/itemui.h"
#include "board/link_check.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/bullet.h"
#include "combat/bulletenemy.h"
#include "combat/coindeath.h"
#include "combat/coingo.h"
#include "combat/content_checks.h"
#include "combat/enemy.h"
#include "combat/shootitem.h"
#include "combat/upgradecards.h"
#include "effects/AudioManager.h"
#include "effects/CutoutMaskUI.h"
#include "effects/OJig.h"
#include "effects/SoundSettings.h"
#include "effects/StageTint.h"
#include "effects/cameralook.h"
#include "effects/cameramove.h"
#include "effects/enabledisable.h"
#include "effects/register.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/data/scene_checks.h"
#include "engine/ui/binding.h"
#include "game/art_checks.h"
#include "meta/claimitem.h"
#include "meta/deck.h"
#include "meta/deckupg.h"
#include "meta/menu.h"
#include "meta/menu_checks.h"
#include "meta/skilltree.h"
#include "meta/skillupg.h"
#include "social/CountdownTimer.h"
#include "social/LeaderboardController.h"
#include "social/LeaderboardItem.h"
#include "social/MatchCustomer.h"
#include "social/PartnerServing.h"
#include "social/ServingCounter.h"
#include "social/multicoop.h"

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
  registry.add<SceneSwitch>("SceneSwitch");
  registry.add<screencanv>("screencanv");
  registry.add<shootitem>("shootitem");
  registry.add<upgradecards>("upgradecards");
  registry.add<enemy>("enemy");
  registry.add<bullet>("bullet");
  registry.add<bulletenemy>("bulletenemy");
  registry.add<coingo>("coingo");
  registry.add<coindeath>("coindeath");
  registry.add<OJig>("OJig");
  registry.add<enabledisable>("enabledisable");
  registry.add<AudioManager>("AudioManager");
  registry.add<register_>("register");
  registry.add<CutoutMaskUI>("CutoutMaskUI");
  registry.add<menu>("menu");
  registry.add<deck>("deck");
  registry.add<deckupg>("deckupg");
  registry.add<skilltree>("skilltree");
  registry.add<skillupg>("skillupg");
  registry.add<claimitem>("claimitem");
  registry.add<cameramove>("cameramove");
  registry.add<cameralook>("cameralook");
  registry.add<combopart>("combopart");
  registry.add<multicoop>("multicoop");
  registry.add<CountdownTimer>("CountdownTimer");
  registry.add<LeaderboardController>("LeaderboardController");
  registry.add<LeaderboardItem>("LeaderboardItem");
  registry.add<ServingCounter>("ServingCounter");
  registry.add<MatchCustomer>("MatchCustomer");
  registry.add<PartnerServing>("PartnerServing");
  registry.add<SoundSettings>("SoundSettings");
  registry.add<StageTint>("StageTint");
}

// Clearing first keeps it idempotent.
void install_scene_checks(engine::World& world) {
  engine::SceneChecks& checks = world.service<engine::SceneChecks>();
  checks.clear();
  checks.add(board::check_mutual_links);
  checks.add(engine::check_bindings);
  checks.add(battle::check_waves);
  checks.add(combat::check_combat_content);
  checks.add(battle::check_offers);
  checks.add(meta::check_menu_stages);
  checks.add(check_named_art);
}

}  // namespace game
