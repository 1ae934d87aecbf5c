#pragma once
// The objects a battle in a test stands on, arranged as the battle scene arranges them: the main
// camera with its camera shake and, on a child, the HUD; the battle controller's object with the
// drag-and-drop controller, the tutorial and the upgrade cards, and on a child the wave generator.
#include <vector>

namespace engine {
class Camera;
class CameraShake;
class GameObject;
class World;
}  // namespace engine

namespace battle {
class ingame;
class starter;
class tutactivate;
class wavegen;
}  // namespace battle
namespace board {
class mover;
class tile;
}  // namespace board
namespace combat {
class upgradecards;
}  // namespace combat

namespace test_support {

struct BattleObjects {
  engine::Camera* camera = nullptr;
  engine::CameraShake* shake = nullptr;
  battle::ingame* hud = nullptr;
  engine::GameObject* battle_object = nullptr;
  battle::starter* battle = nullptr;
  board::mover* drag = nullptr;
  battle::tutactivate* tutorial = nullptr;
  combat::upgradecards* cards = nullptr;
  battle::wavegen* waves = nullptr;
  // The HUD's warnings, by its index (wave, boss, coins): hidden, each with a "waveanim" state.
  std::vector<engine::GameObject*> warnings;
};

// Their components start with the world's next frame, as a loaded scene's would.
BattleObjects build_battle_objects(engine::World& world);

// A warning is showing while it is active and playing "waveanim".
bool warning_shown(const engine::GameObject& sign);
// A cell takes a drop while its collider is on.
bool accepts_drops(const board::tile& cell);

}  // namespace test_support
