#pragma once
// What the frontends (desktop window, browser, sim) need of the game: its types, its scenes, its start.
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

// Registers every component type (the engine's and the game's) under its given name. Idempotent.
void register_types();

// Scene table by build index.
inline constexpr int kMenuScene = 0;
inline constexpr int kBattleScene = 1;
inline constexpr int kTimedMatchScene = 2;
// "scenes/battle.json" for kBattleScene; empty for an index the game does not have.
std::string scene_file(int build_index);
// The scene a fresh start opens.
int first_scene();
// Where a fresh start ends up by its first frame, from the stored progress: the menu sends a player who
// has won no battle yet straight on to the guided one, without drawing a frame or a random number. A
// frontend may open that battle itself rather than build a menu no one sees.
int opening_scene();

// The folder holding scenes/ and templates/: the one a frontend found (use_asset_dir), else HB_ASSETS in
// the environment, else the build's.
std::string asset_dir();
void use_asset_dir(std::string folder);

// Registers the types, installs the scene loader on `world` and loads `build_index` (the first scene if -1).
// Throws engine::DataError with a message naming the file, object and field if a scene is bad.
void boot(engine::World& world, int build_index = -1);

}  // namespace game
