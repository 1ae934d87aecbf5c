#pragma once
// The battle controller: sets the battle up, switches between the build phase and the fight, owns the
// base's health, keeps the coin counter on screen and lays out the offers of each build phase.
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/field_traits.h"
#include "platform/reflection.h"
#include "progress/level_loader.h"

namespace platform {
class Animator;
class Slider;
class Text;
}  // namespace platform

class ingame;
class itemui;
class shootitem;
class tile;
class upgradecards;
class wavegen;

class starter : public platform::Component {
 public:
  static constexpr float kBlockDelay = 0.25f;
  static constexpr float kLockDelay = 0.5f;
  static constexpr float kWalkerHit = 1.0f;
  static constexpr float kProjectileHit = 0.35f;
  static constexpr float kHitShake = 0.2f;
  static constexpr int kRerollPrice = 5;
  static constexpr int kFirstBlockingLevel = 2;
  static constexpr int kGroupPoint = 3;

  LevelLoader levelLoader;
  platform::Ref<platform::Animator> panelanim;
  platform::Ref<itemui> propelmain;
  std::vector<platform::ObjectRef> propels;
  platform::ObjectRef hex;
  platform::ObjectRef genparent;
  std::vector<platform::ObjectRef> genpoints;
  platform::Template itemp;
  std::vector<platform::Template> itemp2;
  platform::Ref<::wavegen> wavegen;
  platform::Ref<platform::Text> cointxt;
  float basehp = 0;
  float basefhp = 0;
  platform::Ref<platform::Slider> baseslider;
  platform::Ref<::upgradecards> upgradecards;
  platform::ObjectRef lockg;
  platform::Ref<platform::Animator> hand;
  std::vector<platform::ObjectRef> levels;
  std::vector<platform::Ref<tile>> tiles;

  static void describe(platform::Describe<starter>& d);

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

 private:
  void show_layout(int level);
  void collect_layout_cells();
  void seat_core_piece();
  void choose_core_piece(int index);
  void hit_base(float damage);
  // The label is left as it is when none is given.
  void set_health_bar(float fraction, std::optional<std::string> label);
  ingame* find_hud() const;
  void write_coins();
  void pop_coins();
  // Every active weapon below the board root, placed and offered alike.
  std::vector<shootitem*> board_weapons() const;
  void show_hand(const char* state);
  void hide_hand();
  platform::GameObject* create_offer(const platform::Template& original, int point);
  void destroy_offers();

  platform::ObjectRef shown_layout_;
};
