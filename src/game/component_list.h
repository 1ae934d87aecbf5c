#pragma once
namespace engine {
class TypeRegistry;
class World;
}  // namespace engine

namespace game {
// Every component type of the game, once, under its given name.
void register_game_components(engine::TypeRegistry& registry);
// Gives `world` exactly the checks that scene files must pass beyond what the loader itself tests (board
// links, bindings), in place of any it had.
void install_scene_checks(engine::World& world);
}  // namespace game
