#pragma once
// A lane to fight in, built in code around the game's own templates: the main camera, the battle's
// object with a spy host and the upgrade cards, the wave parent at the top of the lane, the base across
// it tagged "base", a board root for weapons, and the layer matrix of the battle scene.
#include <gtest/gtest.h>

#include <string>

#include "combat/bullet.h"
#include "combat/enemy.h"
#include "combat/shootitem.h"
#include "combat/upgradecards.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/scoped_preference_store.h"
#include "support/spy_combat_host.h"

namespace combat_test {

class CombatWorld : public ::testing::Test {
 protected:
  static constexpr float kLaneTop = 12;

  CombatWorld();

  // A copy of an enemy template under the wave parent, with the spy as its battle. `hp` replaces the
  // template's health when given. It starts at the next frame.
  combat::enemy& spawn(const std::string& name, engine::Vec3 at, float hp = -1);
  // The same, started and standing where it was put: its path agent held.
  combat::enemy& standing(const std::string& name, engine::Vec3 at, float hp = -1);
  // A weapon variant from its template, shown under the board root.
  combat::shootitem& weapon(const std::string& name, engine::Vec3 at = {0, 0.1f, -4});
  // One projectile from its template, launched from `from` toward `toward`.
  combat::bullet& fire(const std::string& name, engine::Vec3 from, engine::Vec3 toward);
  void run(float seconds) { world.advance(seconds); }
  void frame() { world.step(); }
  static void store(const std::string& key, int value);

  engine::ScopedPreferenceStore prefs;  // before the world, which its components may read while they go
  engine::World world{5};
  engine::SceneLoader loader{world, engine::AssetReader(HB_ASSET_DIR)};
  test_support::SpyCombatHost* host = nullptr;
  combat::upgradecards* cards = nullptr;
  engine::GameObject* wave = nullptr;
  engine::GameObject* base = nullptr;
  engine::GameObject* board = nullptr;
};

}  // namespace combat_test
