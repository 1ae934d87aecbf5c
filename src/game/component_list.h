#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {
// Every component type of the game, once, under its given name.
void register_game_components(engine::TypeRegistry& registry);
// Installs exactly the checks that scene files must pass beyond what the loader itself tests (board
// links, bindings), in place of any installed before.
void install_scene_checks();
}  // namespace game
