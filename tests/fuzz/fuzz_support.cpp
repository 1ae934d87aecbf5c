/*
 * Builds what a fuzz target runs on and turns what happens there into an answer. Types are
 * registered first, a store installed and a world given its scene loader; then the world is
 * stepped and its fields read. A DataError during stepping becomes a plain false, while a broken
 * promise ends the process.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/memory_preference_store.h"
#include "game/component_list.h"
#include "game/game.h"

namespace fuzz {

void prepare_game() {
  // The initializer of this static runs on the first call only, so the types are registered once
  // however many inputs follow.
  static const bool prepared = [] {
    game::register_types();
    return true;
  }();
  (void)prepared;
}

void install_empty_store() { engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>()); }

void use_game_scenes(engine::World& world) {
  game::install_scene_checks(world);
  world.set_scene_loader([](engine::World& w, int index) {
    std::string file = game::scene_file(index);
    // Thrown as a DataError so that step_frames takes a change to an unknown scene as a rejection.
    if (file.empty()) throw engine::DataError("there is no scene with build index " + std::to_string(index));
    engine::SceneLoader loader(w, engine::AssetReader(game::asset_dir()));
    loader.load_scene(file);
  });
}

bool step_frames(engine::World& world, int frames) {
  try {
    for (int i = 0; i < frames; ++i) world.step();
  } catch (const engine::DataError&) {
    return false;
  }
  return true;
}

void read_every_field(engine::World& world) {
  nlohmann::json all = nlohmann::json::array();
  for (engine::Component* component : world.all_components_in_hierarchy_order()) {
    // A component without a type has no field list, and the loop below would dereference null.
    if (!component->type()) continue;
    for (const engine::FieldInfo& field : component->type()->fields) all.push_back(field.read(*component));
  }
  // The sim prints with replacement, since stored and scene strings need not be valid UTF-8.
  (void)all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  // An abort cannot be swallowed by a catch block on the way out, as an exception could.
  std::abort();
}

}  // namespace fuzz
