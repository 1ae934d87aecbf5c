// Wave data that cannot be played to the end stops the scene load with a message that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_types.h"
#include "game/component_list.h"

namespace {

// One row of the table. `fields` is pasted unparsed into the component's JSON object, so it must
// be a comma-separated list of members without outer braces.
struct BadWaves {
  const char* name;
  const char* fields;   // the wave generator's, as a scene writes them
  const char* message;  // empty when the data is sound
};

// An asset folder with one enemy template, "$templates/enemy.json".
std::string asset_folder() {
  // Built on the first call and kept for the whole run, so every case reads the same folder. The
  // process id in the name keeps test processes that run side by side apart.
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("hb-wave-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "templates");
    std::ofstream(path / "templates" / "enemy.json") << R"({"name": "Enemy"})";
    return path;
  }();
  return folder.string();
}

// Gives the text of the DataError that stopped the load, or an empty string when the scene loaded.
// Other exceptions pass through and fail the test. Each call has its own world, so no case sees
// another's objects.
std::string load(const std::string& fields) {
  engine::register_engine_types(engine::TypeRegistry::global());
  game::register_game_components(engine::TypeRegistry::global());
  engine::World world(1);
  // Goes before the load, so that the checks are in place when the scene comes in.
  game::install_scene_checks(world);
  engine::SceneLoader loader(world, engine::AssetReader(asset_folder()));
  try {
    loader.load_scene_text(R"({"objects": [
      {"name": "Level", "children": [{"name": "WaveGen", "components": [{"type": "wavegen", )" +
                               fields + "}]}]}]}",
                           "scenes/waves.json");
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

TEST(WaveData, EveryPlayedWaveNeedsATemplateAndABattleOneToTenDefinedWaves) {
  // Only waves up to `totalwaves` need templates: wave 4 has 5 enemies and none listed, yet passes
  // when the total is 1. A boss group counts as a definition, so `wave5boss` alone allows a total
  // of 5.
  const BadWaves cases[] = {
      {"sound", R"("totalwaves": 2, "wave1num": 3, "wave1gen": ["$templates/enemy.json"], "wave2num": 1,
                   "wave2gen": ["$templates/enemy.json"])",
       ""},
      {"a wave of none with templates plays",
       R"("totalwaves": 2, "wave1gen": ["$templates/enemy.json"], "wave2num": 1, "wave2gen": ["$templates/enemy.json"])",
       ""},
      {"more waves than are defined", R"("totalwaves": 2, "wave1num": 3, "wave1gen": ["$templates/enemy.json"])",
       "/Level/WaveGen #wavegen.totalwaves: must be from 1 to 1, the waves defined, got 2"},
      {"a boss group defines its wave",
       R"("totalwaves": 5, "wave1num": 1, "wave1gen": ["$templates/enemy.json"], "wave5boss": ["$templates/enemy.json"])",
       ""},
      {"waves past the last are not played",
       R"("totalwaves": 1, "wave1num": 1, "wave1gen": ["$templates/enemy.json"], "wave4num": 5)", ""},
      {"a played wave without templates",
       R"("totalwaves": 3, "wave1num": 2, "wave1gen": ["$templates/enemy.json"], "wave3num": 4)",
       "/Level/WaveGen #wavegen.wave3gen: wave 3 of 3 spawns 4 enemies but lists no template"},
      {"no waves", R"("totalwaves": 0)", "/Level/WaveGen #wavegen.totalwaves: a battle has 1 to 10 waves, not 0"},
      {"more waves than can be won", R"("totalwaves": 11)",
       "/Level/WaveGen #wavegen.totalwaves: a battle has 1 to 10 waves, not 11"},
  };

  for (const BadWaves& c : cases) {
    SCOPED_TRACE(c.name);
    std::string message = load(c.fields);
    // Sound rows must match exactly, so that no error slips by; the others look for a part of the
    // message, which also names the scene file.
    if (std::string(c.message).empty()) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_NE(message.find("scenes/waves.json"), std::string::npos) << message;
    }
  }
}

}  // namespace
