/*
 * Turns a build index into a running scene. boot registers the component types, prepares the world
 * and gives it a loader that looks the index up in the scene table and reads that file from the
 * asset folder. The folder is looked up again at each load, so use_asset_dir has to be called
 * before boot to count for the first scene.
 */
#include "game/game.h"

#include <cstdlib>

#include "effects/dressing.h"
#include "effects/look_settings.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/data/built_scenes.h"
#include "engine/draw/drawing.h"
#include "engine/engine_types.h"
#include "game/component_list.h"
#include "progress/level_loader.h"

namespace game {

void register_types() {
  engine::TypeRegistry& registry = engine::TypeRegistry::global();
  engine::register_engine_types(registry);
  register_game_components(registry);
}

std::string scene_file(int build_index) {
  switch (build_index) {
    case kMenuScene: return "scenes/menu.json";
    case kBattleScene: return "scenes/battle.json";
    case kTimedMatchScene: return "scenes/match.json";
    default: return "";
  }
}

// The menu sends a new player on to the guided battle itself.
int first_scene() { return kMenuScene; }

int opening_scene() {
  progress::LevelLoader progress;
  progress.LoadLevel();
  return progress.level == 0 ? kBattleScene : kMenuScene;
}

namespace {
// Built at first use, so it is ready however early it is called; empty means no folder was chosen.
std::string& chosen_asset_dir() {
  static std::string folder;
  return folder;
}
}  // namespace

void use_asset_dir(std::string folder) { chosen_asset_dir() = std::move(folder); }

std::string asset_dir() {
  if (!chosen_asset_dir().empty()) return chosen_asset_dir();
  // A variable set to nothing counts as unset.
  if (const char* env = std::getenv("HB_ASSETS"); env && *env) return env;
  return HB_ASSET_DIR;
}

void boot(engine::World& world, int build_index) {
  register_types();
  install_scene_checks(world);
  world.service<engine::Drawing>().set_dressing(effects::dressing());
  effects::bring_in_player_settings(world);
  world.set_scene_loader([](engine::World& w, int index) {
    std::string file = scene_file(index);
    if (file.empty()) throw engine::DataError("there is no scene with build index " + std::to_string(index));
    engine::BuiltScenes::shared().load(w, engine::AssetReader(asset_dir()), file);
  });
  // Comes last because the load needs the types and the loader; any negative index, not just -1,
  // opens the first scene.
  world.load_scene_now(build_index < 0 ? first_scene() : build_index);
}

}  // namespace game
