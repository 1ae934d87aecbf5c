// Bytes as a scene file, loaded against the game's own component types and templates, then played for a
// few frames. A DataError is the loader's rejection; anything else escaping is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "fuzz/fuzz_support.h"
#include "game/game.h"

namespace {

// Long enough for set-up, the first physics steps and the delayed calls of the first quarter second.
constexpr int kFramesAfterLoad = 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::prepare_game();
  fuzz::install_empty_store();
  engine::World world(1);
  fuzz::use_game_scenes(world);
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
    loader.load_scene_text(text, "scenes/fuzzed.json");
  } catch (const engine::DataError&) {
    fuzz::require(world.roots().empty(), "a rejected scene left objects in the scene");
    return 0;
  }
  fuzz::read_every_field(world);
  if (fuzz::step_frames(world, kFramesAfterLoad)) fuzz::read_every_field(world);
  return 0;
}
