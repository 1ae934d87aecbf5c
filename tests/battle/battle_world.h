#pragma once
// A small battle built in code: the main camera with the HUD and the camera shake, the battle
// controller's object with its wave generator, three level layouts of a few cells, three candidate
// core pieces, four offer points, single and group offer templates, and the HUD objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/upgradecards.h"
#include "platform/animator.h"
#include "platform/camera_shake.h"
#include "platform/ui_slider.h"
#include "platform/ui_text.h"
#include "platform/preference_store.h"
#include "platform/world.h"

namespace battle_test {

class BattleWorld : public ::testing::Test {
 protected:
  static constexpr int kLayouts = 3;
  static constexpr int kCellsPerLayout = 8;
  static constexpr int kCorePieces = 3;
  static constexpr float kHealth = 75.0f;

  BattleWorld();
  ~BattleWorld() override;

  // Presets "level" and "tut" (an absent "tut" reads 50) and runs the set-up frame.
  void begin(int level, int tut = 50);
  void run(float seconds) { world.advance(seconds); }
  static int stored(const char* key);
  static void store(const char* key, int value);

  // The offers of this build phase: children of the offer container not yet marked for destruction.
  std::vector<platform::GameObject*> live_offers() const;
  // A piece placed on the board with a weapon, as drag and drop leaves it.
  itemui& place_weapon_piece(int cell);
  std::vector<tile*> cells_of(int layout) const;
  int blocked_count() const;
  static const std::string& state_of(const platform::Animator& animator) { return animator.current_state(); }

  platform::World world{7};
  starter* battle = nullptr;
  wavegen* waves = nullptr;
  mover* drag = nullptr;
  tutactivate* tutorial = nullptr;
  ingame* hud = nullptr;
  platform::CameraShake* shake = nullptr;
  platform::GameObject* board = nullptr;
  platform::GameObject* offers = nullptr;
  std::vector<platform::GameObject*> layouts;
  std::vector<platform::GameObject*> propels;
  std::vector<platform::GameObject*> points;
  platform::Animator* hand = nullptr;
  platform::Animator* panel = nullptr;
  platform::Animator* coin_pop = nullptr;
  platform::Text* coin_label = nullptr;
  platform::Slider* bar = nullptr;
  platform::Text* bar_label = nullptr;
  platform::GameObject* chest = nullptr;
  platform::GameObject* reroll_button = nullptr;

 private:
  void build_camera();
  void build_battle_object();
  void build_board();
  void build_hud();
  void build_templates();
  platform::GameObject& make_piece(platform::GameObject& parent, const std::string& name);
  platform::Template make_group(const std::string& name, int members);
};

}  // namespace battle_test
