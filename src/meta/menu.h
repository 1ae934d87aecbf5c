#pragma once
// The main menu: the wallet, the player's profile, the level and stage labels, the base health offer and
// the stage sliders whose find buttons open with trophies. It credits the rewards a battle or a match
// left pending, settles as lost the stakes of a match that was left before its end, and sends a player
// who has won nothing yet straight into the tutorial battle.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"
#include "progress/match_settlement.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace meta {

class menu : public engine::Component {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr int kHealthPrice = 150;
  static constexpr float kHealthStep = 5.0f;
  static constexpr float kPopupDelay = 0.5f;
  static constexpr float kCreditDelay = 1.0f;
  static constexpr int kBattlesPerStage = 5;

  progress::LevelLoader levelLoader;
  engine::ObjectRef hexload;
  engine::Ref<engine::RectTransform> content;
  float mover = 0;
  engine::Ref<engine::InputField> editettxt;
  engine::Ref<engine::Image> profileimage;
  std::vector<engine::Ref<engine::Image>> profs;
  engine::Ref<engine::Text> gemt;
  engine::Ref<engine::Text> keytext;
  engine::Ref<engine::Text> trophynumtxt;
  engine::Ref<engine::Text> stagename;
  std::vector<std::string> stagenames;
  engine::Ref<engine::Slider> lvlslider;
  engine::Ref<engine::Slider> playerSlider;
  engine::ObjectRef keyadd;
  engine::ObjectRef gemadd;
  std::vector<engine::ObjectRef> findbuttons;
  std::vector<engine::Ref<engine::Slider>> sliders;
  std::vector<int> trophyneed;
  engine::ObjectRef leader;
  float xfirst = 0;
  engine::Ref<engine::Image> profileimageleader;
  engine::Ref<engine::Text> trophyleader;
  engine::ObjectRef tut;
  engine::Ref<engine::Text> faketxt;
  engine::Ref<engine::Text> healthtxt;

  static void describe(engine::Describe<menu>& d);

  void awake() override;
  void start() override;

  void checkslider();
  void updgem();
  void updkey();
  void tmpkey();
  void tmpgem();
  void addkey();
  void addgems();
  void settrophy(int trophym);
  void setkey(int key);
  void setgem(int gem);
  void setprof(int i);
  void setname();
  void addhealth();
  void loadsc();

  // A stage's find button (1 and up): credits what a battle left pending, then puts the stage's stakes
  // up, in one transaction.
  void stake(int stage, const progress::Stake& stakes);

 private:
  void show_profile();
  void show_level();
  void show_player_level();
  void show_stage_name();
  void show_health();
  void show_stage(int index, int trophy, int passed, int opens_at);
  void place_strip_at(int stage);
  void credit_keys();
  void credit_gems();

  // Set once a find button has put stakes up: the pending amounts were credited with them, and what
  // "tmpkey" and "tmpgem" hold now is the stake, not a reward.
  bool staked_ = false;
  int credited_keys_ = 0;
  int credited_gems_ = 0;
};

}  // namespace meta
