#pragma once
// The tutorial component on the battle controller's object: it switches which cells accept a drop and
// whether the fight button works at each step of the tutorial battle, and steps through the cut-out
// masks of the help sequence.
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

  progress::LevelLoader levelLoader;
  std::vector<engine::Ref<board::tile>> tiles;
  engine::ObjectRef reroll;
  engine::Ref<board::tile> tile1;
  engine::Ref<board::tile> tile2;
  engine::Ref<engine::Button> fightbtn;
  std::vector<engine::ObjectRef> masks;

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

 private:
  void set_cells(bool accept_drops);
  static void set_cell(const engine::Ref<board::tile>& cell, bool accepts_drops);

  bool reroll_hidden_ = false;
};

}  // namespace battle
