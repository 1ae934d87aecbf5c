#pragma once
// The battle controller: sets the battle up, switches between the build phase and the fight, owns the
// base's health, keeps the coin counter on screen and lays out the offers of each build phase
// (battle/offers.h).
#include <optional>
#include <string>
#include <vector>

#include "board/build_host.h"
#include "combat/combat_host.h"
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/template.h"
#include "progress/level_loader.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace board {
class itemui;
class tile;
}  // namespace board
namespace combat {
class shootitem;
class upgradecards;
}  // namespace combat

namespace battle {

class ingame;
class wavegen;

class starter : public engine::Component, public board::BuildHost, public combat::CombatHost {
 public:
  static constexpr float kBlockDelay = 0.25f;
  static constexpr float kLockDelay = 0.5f;
  static constexpr float kWalkerHit = 1.0f;
  static constexpr float kProjectileHit = 0.35f;
  static constexpr float kHitShake = 0.2f;
  static constexpr int kRerollPrice = 5;
  static constexpr int kFirstBlockingLevel = 2;
  static constexpr int kGroupPoint = 3;

  progress::LevelLoader levelLoader;
  engine::Ref<engine::Animator> panelanim;
  engine::Ref<board::itemui> propelmain;
  std::vector<engine::ObjectRef> propels;
  engine::ObjectRef hex;
  engine::ObjectRef genparent;
  std::vector<engine::ObjectRef> genpoints;
  engine::Template itemp;
  std::vector<engine::Template> itemp2;
  engine::Ref<battle::wavegen> wavegen;
  engine::Ref<engine::Text> cointxt;
  float basehp = 0;
  float basefhp = 0;
  engine::Ref<engine::Slider> baseslider;
  engine::Ref<combat::upgradecards> upgradecards;
  engine::ObjectRef lockg;
  engine::Ref<engine::Animator> hand;
  std::vector<engine::ObjectRef> levels;
  std::vector<engine::Ref<board::tile>> tiles;

  static void describe(engine::Describe<starter>& d);

  void start() override;

  void enstarter();
  void blockon();
  void block(int blocknum);

  void basehit();
  void basehit1();
  void updhp();
  void hpupdate();

  void addcoin(int coin);
  void deccoin(int coin);

  void genrandom();
  void genrandomtut();
  void reroll();

  void fight();
  void stopfight();
  void lockon();
  bool fighting() const { return fighting_; }
  // The tutorial's hand plays this state, and its caption follows.
  void point_hand(const char* state);
  // Whether a free reroll is left, and using one up.
  bool has_free_reroll() const { return free_rerolls_ > 0; }
  void use_free_reroll();

  // The coin counter on screen, its pop when coins come in and the float of what a purchase took.
  void write_coins();
  void pop_coins();
  void show_spent(int coins);

  // The host of the board's drag and drop.
  int coins() const override;
  void spend(int coins) override { deccoin(coins); }
  void warncoin() override;
  void tutorial_placed() override;
  void tutorial_merged() override;

  // The host of the fight.
  engine::GameObject* wave_parent() override;
  void hit_base(float damage) override;
  void pay_coins(int amount) override { addcoin(amount); }
  void show_coin_icon(engine::Vec3 world_point) override;
  void heal_base(float amount) override;
  engine::GameObject* board_root() override { return hex.get(); }

 private:
  void take_bonuses();
  void write_reroll_price();
  void show_layout(int level);
  void collect_layout_cells();
  void seat_core_piece();
  void choose_core_piece(int index);
  // The label is left as it is when none is given.
  void set_health_bar(float fraction, std::optional<std::string> label);
  ingame* find_hud() const;
  // Every active weapon below the board root, placed and offered alike.
  std::vector<combat::shootitem*> board_weapons() const;
  void show_hand(const char* state);
  void hide_hand();

  engine::ObjectRef shown_layout_;
  // From fight until the wave generator sends the battle back to build; a battle that ends in victory or
  // defeat never goes back.
  bool fighting_ = false;
  int free_rerolls_ = 0;
};

}  // namespace battle
