#pragma once
// The tutorial component on the battle controller's object: it switches which cells accept a drop and
// whether the fight button works at each step of the tutorial battle, and steps through the cut-out
// masks of the help sequence.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Button;
}

namespace board {
class tile;
}  // namespace board

namespace battle {

class tutactivate : public engine::Component {
 public:
  static constexpr int kMasks = 6;
  static constexpr float kPowerCaptionSeconds = 3.0f;

  progress::LevelLoader levelLoader;
  std::vector<engine::Ref<board::tile>> tiles;
  engine::ObjectRef reroll;
  engine::Ref<board::tile> tile1;
  engine::Ref<board::tile> tile2;
  engine::Ref<engine::Button> fightbtn;
  std::vector<engine::ObjectRef> masks;
  // The one-line caption over the board, its text in a child; and the glow on the cell that is open.
  engine::ObjectRef caption;
  engine::ObjectRef cellglow;

  static void describe(engine::Describe<tutactivate>& d);

  void start() override;

  void step1deactive();
  void step2deactive();
  void step3deactive();
  void step4deactive();
  void nextmask();

  // Hides the reroll button for the rest of this scene: once the tutorial has hidden it, nothing shows
  // it again until the scene is loaded anew.
  void hide_reroll();
  bool reroll_hidden() const { return reroll_hidden_; }
  // Makes the fight button react, or not.
  void set_fight_button(bool reacts);
  // Shows the caption with this text; an empty text hides it.
  void say(std::string_view text);
  // The first weapon stands: the caption tells why its link to the core matters, then asks for the fight.
  void explain_power();
  void ask_for_fight();

 private:
  void set_cells(bool accept_drops);
  static void set_cell(const engine::Ref<board::tile>& cell, bool accepts_drops);
  void glow_on(const engine::Ref<board::tile>& cell);

  bool reroll_hidden_ = false;
};

}  // namespace battle
