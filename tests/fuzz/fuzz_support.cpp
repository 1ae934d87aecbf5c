#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/component_list.h"
#include "game/game.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_loader.h"
#include "platform/world.h"

namespace fuzz {

void prepare_game() {
  static const bool prepared = [] {
    game::register_types();
    game::install_scene_checks();
    return true;
  }();
  (void)prepared;
}

void install_empty_store() { platform::install_prefs(std::make_unique<platform::MemoryPreferenceStore>()); }

void use_game_scenes(platform::World& world) {
  world.set_scene_loader([](platform::World& w, int index) {
    std::string file = game::scene_file(index);
    if (file.empty()) throw platform::DataError("there is no scene with build index " + std::to_string(index));
    platform::SceneLoader loader(w, platform::AssetReader(game::asset_dir()));
    loader.load_scene(file);
  });
}

bool step_frames(platform::World& world, int frames) {
  try {
    for (int i = 0; i < frames; ++i) world.step();
  } catch (const platform::DataError&) {
    return false;
  }
  return true;
}

void read_every_field(platform::World& world) {
  nlohmann::json all = nlohmann::json::array();
  for (platform::Component* component : world.all_components_in_hierarchy_order()) {
    if (!component->type()) continue;
    for (const platform::FieldInfo& field : component->type()->fields) all.push_back(field.read(*component));
  }
  // The sim prints with replacement, since stored and scene strings need not be valid UTF-8.
  (void)all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
