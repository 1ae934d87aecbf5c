#pragma once
// The upgrade cards, on the battle controller's object: kills fill a meter toward the next offer; at
// the requirement the game pauses and three cards drawn from the list are shown, and the requirement
// grows by half. A pressed card upgrades the base or every weapon, resumes the game and closes the panel.
#include <vector>

#include "combat/combat_host.h"
#include "engine/core/component.h"
#include "engine/core/interface_ref.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace combat {

class shootitem;

class upgradecards : public engine::Component {
 public:
  static constexpr int kCardsShown = 3;
  static constexpr float kRequirementGrowth = 1.5f;
  static constexpr float kCloseDelay = 0.25f;
  static constexpr float kHealthCard = 10;
  static constexpr int kCoinCard = 10;
  static constexpr float kChanceCard = 1.15f;

  engine::Ref<engine::Text> cardprog;
  int deathreq = 10;
  int deathnum = 0;
  engine::Ref<engine::Animator> upgenab;
  std::vector<engine::ObjectRef> cards;
  engine::InterfaceRef<combat::CombatHost> starter;

  static void describe(engine::Describe<upgradecards>& d);

  void start() override;

  void adddeath();
  void shuffle();
  void healthup();
  void dmgup();
  void speedup();
  void multichance();
  void critchance();
  void ADDCOIN();
  void offbtn();
  void descale();

 private:
  void show_progress(int percent);
  void open_offer();
  void resume();
  // Every active weapon below the battle's board root, placed and offered alike.
  std::vector<shootitem*> weapons() const;
  void set_buttons(bool on);
  static engine::Button* button_of(engine::GameObject& card);
};

}  // namespace combat
