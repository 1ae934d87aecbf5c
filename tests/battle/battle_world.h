#pragma once
// A small battle built in code: the main camera with the HUD and the camera shake, the battle
// controller's object with its wave generator and wave parent, three level layouts of a few cells with
// colliders, three candidate core pieces, four offer points, single and group offer templates, and the
// HUD objects: labels, panels, warnings and buttons.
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
#include "engine/anim/animator.h"
#include "engine/anim/camera_shake.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace battle_test {

class BattleWorld : public ::testing::Test {
 protected:
  static constexpr int kLayouts = 3;
  static constexpr int kCellsPerLayout = 8;
  static constexpr int kCorePieces = 3;
  static constexpr float kHealth = 75.0f;

  BattleWorld();

  // Presets "level" and "tut" (an absent "tut" reads 50) and runs the set-up frame.
  void begin(int level, int tut = 50);
  void run(float seconds) { world.advance(seconds); }
  static int stored(const char* key);
  static void store(const char* key, int value);

  // The offers of this build phase: children of the offer container not yet marked for destruction.
  std::vector<engine::GameObject*> live_offers() const;
  // A piece placed on the board with a weapon, as drag and drop leaves it.
  board::itemui& place_weapon_piece(int cell);
  std::vector<board::tile*> cells_of(int layout) const;
  int blocked_count() const;
  static const std::string& state_of(const engine::Animator& animator) { return animator.current_state(); }
  // The HUD's warning: 0 wave, 1 boss, 2 coins; shown means active and playing "waveanim".
  bool warning_shown(int index) const;
  // Hides every warning, as their animation does once played.
  void hide_warnings();
  static bool accepts_drops(const board::tile& cell);

  engine::ScopedPreferenceStore prefs;
  engine::World world{7};
  battle::starter* battle = nullptr;
  battle::wavegen* waves = nullptr;
  board::mover* drag = nullptr;
  battle::tutactivate* tutorial = nullptr;
  battle::ingame* hud = nullptr;
  engine::CameraShake* shake = nullptr;
  engine::GameObject* board = nullptr;
  engine::GameObject* offers = nullptr;
  std::vector<engine::GameObject*> layouts;
  std::vector<engine::GameObject*> propels;
  std::vector<engine::GameObject*> points;
  engine::Animator* hand = nullptr;
  engine::Animator* panel = nullptr;
  engine::Animator* coin_pop = nullptr;
  engine::Text* coin_label = nullptr;
  engine::Slider* bar = nullptr;
  engine::Text* bar_label = nullptr;
  engine::GameObject* chest = nullptr;
  engine::GameObject* reroll_button = nullptr;
  engine::Button* fight_button = nullptr;
  engine::GameObject* wave_parent = nullptr;
  engine::Text* wave_label = nullptr;
  engine::GameObject* victory = nullptr;
  engine::GameObject* defeat = nullptr;
  engine::GameObject* quit_dialog = nullptr;
  engine::Text* keys_won = nullptr;
  engine::Text* gems_won = nullptr;
  engine::Text* gems_after_defeat = nullptr;
  std::vector<engine::GameObject*> warnings;

 private:
  void build_battle_objects();
  void build_board();
  void build_hud();
  void build_templates();
  engine::GameObject& make_piece(engine::GameObject& parent, const std::string& name);
  engine::Template make_group(const std::string& name, int members);
};

}  // namespace battle_test
