/*
 * Ties the game's modules to the engine in two steps: one function tells a type registry which
 * component classes exist and by what names, the other gives a world its list of scene checks.
 * Neither creates components or runs a check; they only fill tables for the engine to use. The
 * headers of all the modules come together here because add needs each component as a complete
 * type, and the checks are passed as functions.
 */
#include "game/component_list.h"

#include <vector>

#include "battle/bossbar.h"
#include "battle/chest.h"
#include "battle/coinfloat.h"
#include "battle/frontend_asks.h"
#include "battle/ingame.h"
#include "battle/level_layout.h"
#include "battle/offer_check.h"
#include "battle/reroll_gate.h"
#include "battle/scene_switch.h"
#include "battle/screencanv.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/combopart.h"
#include "board/itemobj.h"
#include "board/itemui.h"
#include "board/link_check.h"
#include "board/mover.h"
#include "board/offer_look.h"
#include "board/power_look.h"
#include "board/tile.h"
#include "combat/bullet.h"
#include "combat/bulletenemy.h"
#include "combat/coindeath.h"
#include "combat/coingo.h"
#include "combat/content_checks.h"
#include "combat/enemy.h"
#include "combat/hit_recoil.h"
#include "combat/shootitem.h"
#include "combat/upgradecards.h"
#include "effects/AudioManager.h"
#include "effects/CutoutMaskUI.h"
#include "effects/OJig.h"
#include "effects/cameralook.h"
#include "effects/cameramove.h"
#include "effects/enabledisable.h"
#include "effects/hitflash.h"
#include "effects/look_settings.h"
#include "effects/register.h"
#include "effects/screen_follow.h"
#include "effects/sound_settings.h"
#include "effects/stage_colour.h"
#include "effects/stage_tint.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/data/scene_checks.h"
#include "engine/ui/binding.h"
#include "game/art_checks.h"
#include "game/camera_check.h"
#include "meta/claimitem.h"
#include "meta/deck.h"
#include "meta/deckupg.h"
#include "meta/menu.h"
#include "meta/menu_checks.h"
#include "meta/skilltree.h"
#include "meta/skillupg.h"
#include "meta/stage_stakes.h"
#include "social/CountdownTimer.h"
#include "social/LeaderboardController.h"
#include "social/LeaderboardItem.h"
#include "social/match_customer.h"
#include "social/multicoop.h"
#include "social/partner_serving.h"
#include "social/serving_counter.h"

namespace game {

// The string is the name the registry knows a type by, and it is separate from the C++ name:
// renaming a class leaves its string as it was, while changing the string changes what the type is
// looked up by. The strings carry no namespace, so they must differ across modules, not just
// within one. A new component needs its header above and one line here.
void register_game_components(engine::TypeRegistry& registry) {
  registry.add<board::tile>("tile");
  registry.add<board::itemobj>("itemobj");
  registry.add<board::itemui>("itemui");
  registry.add<board::mover>("mover");
  registry.add<board::PowerLook>("PowerLook");
  registry.add<board::OfferLook>("OfferLook");
  registry.add<battle::starter>("starter");
  registry.add<battle::RerollGate>("RerollGate");
  registry.add<battle::wavegen>("wavegen");
  registry.add<battle::ingame>("ingame");
  registry.add<battle::tutactivate>("tutactivate");
  registry.add<battle::LevelLayout>("LevelLayout");
  registry.add<battle::chest>("chest");
  registry.add<battle::SceneSwitch>("SceneSwitch");
  registry.add<battle::FrontendAsks>("FrontendAsks");
  registry.add<battle::screencanv>("screencanv");
  registry.add<battle::bossbar>("bossbar");
  registry.add<battle::coinfloat>("coinfloat");
  registry.add<combat::shootitem>("shootitem");
  registry.add<combat::upgradecards>("upgradecards");
  registry.add<combat::enemy>("enemy");
  registry.add<combat::HitRecoil>("HitRecoil");
  registry.add<combat::bullet>("bullet");
  registry.add<combat::bulletenemy>("bulletenemy");
  registry.add<combat::coingo>("coingo");
  registry.add<combat::coindeath>("coindeath");
  registry.add<effects::OJig>("OJig");
  registry.add<effects::hitflash>("hitflash");
  registry.add<effects::enabledisable>("enabledisable");
  registry.add<effects::AudioManager>("AudioManager");
  // The class has a trailing underscore because `register` is a reserved word in C++; the
  // registered name can do without it. In the other lines the string equals the class name.
  registry.add<effects::register_>("register");
  registry.add<effects::CutoutMaskUI>("CutoutMaskUI");
  registry.add<meta::menu>("menu");
  registry.add<meta::deck>("deck");
  registry.add<meta::deckupg>("deckupg");
  registry.add<meta::skilltree>("skilltree");
  registry.add<meta::skillupg>("skillupg");
  registry.add<meta::claimitem>("claimitem");
  registry.add<meta::StageStakes>("StageStakes");
  // Modules are mixed from here on, so search for a type by name before adding it; its module's
  // earlier block may not list it.
  registry.add<effects::cameramove>("cameramove");
  registry.add<effects::cameralook>("cameralook");
  registry.add<board::combopart>("combopart");
  registry.add<social::multicoop>("multicoop");
  registry.add<social::CountdownTimer>("CountdownTimer");
  registry.add<social::LeaderboardController>("LeaderboardController");
  registry.add<social::LeaderboardItem>("LeaderboardItem");
  registry.add<social::ServingCounter>("ServingCounter");
  registry.add<social::MatchCustomer>("MatchCustomer");
  registry.add<social::PartnerServing>("PartnerServing");
  registry.add<effects::SoundSettings>("SoundSettings");
  registry.add<effects::LookSettings>("LookSettings");
  registry.add<effects::StageTint>("StageTint");
  registry.add<effects::ScreenFollow>("ScreenFollow");
  registry.add<effects::StageColour>("StageColour");
}

// Clearing first keeps it idempotent.
void install_scene_checks(engine::World& world) {
  // Held by reference, so the changes below reach the world's own list; a copy would be lost when
  // the function returns.
  engine::SceneChecks& checks = world.service<engine::SceneChecks>();
  checks.clear();
  // Functions are handed over here, not called. Each must fit the signature that
  // check_scene_camera has, taking the world and the loaded roots, and can reject a scene by
  // throwing engine::DataError as that one does.
  checks.add(board::check_mutual_links);
  checks.add(engine::check_bindings);
  checks.add(combat::check_combat_content);
  checks.add(battle::check_offers);
  checks.add(meta::check_menu_stages);
  checks.add(check_named_art);
  // This check reads the active flags as loaded, so it works before the scene's objects go live.
  checks.add(check_scene_camera);
}

}  // namespace game
