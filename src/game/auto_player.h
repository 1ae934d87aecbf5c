#pragma once
// The built-in auto-player. It plays the way a person does, through presses and drags of the pointer
// seen through the camera, and never calls a game operation or writes a field; it reads the world to
// decide. In a build phase it opens the chest, merges equal pieces, buys what it can pay for onto cells
// linked to the network, rerolls useless offers it can afford to replace, then presses fight. It picks
// an upgrade card when the choice opens and leaves a finished battle for the menu. There it spends what
// it has won (game/menu_spending.h), plays a match every few battles, and starts the next battle.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_gestures.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace battle {
class ingame;
class starter;
}  // namespace battle
namespace board {
class itemui;
class tile;
}  // namespace board

namespace game {

class AutoPlayerBoard;

class AutoPlayer {
 public:
  // A single piece dragged onto a free cell.
  struct Placement {
    engine::Ref<board::itemui> piece;
    engine::Ref<board::tile> cell;
  };

  explicit AutoPlayer(engine::World& world);

  // The pointer event for the frame about to run, if the player has one; ask once before every frame.
  std::optional<engine::PointerStep> next_step();
  // Hands next_step() to the world's input.
  void act();

  // What it did, one line a move.
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<Placement>& placements() const { return placements_; }
  // No gesture is under way.
  bool idle() const { return next_ >= gesture_.size(); }
  // Battles it has seen end since it started.
  int battles_finished() const { return battles_finished_; }
  int battles_won() const { return battles_won_; }
  int matches_finished() const { return matches_finished_; }
  int matches_won() const { return matches_won_; }
  // Battles between two matches; 0 plays none.
  void play_a_match_every(int battles) { battles_per_match_ = battles; }

 private:
  void decide();
  void take_in_scene();
  // The counts of a build phase start again.
  void start_phase();
  void decide_in_battle(battle::starter& battle);
  bool leave_finished_battle();
  bool choose_card(battle::starter& battle);
  void build(battle::starter& battle);
  bool make_a_move(battle::starter& battle);
  bool merge_on_board(const AutoPlayerBoard& board);
  bool take_offer(battle::starter& battle, const AutoPlayerBoard& board);
  bool reroll(battle::starter& battle);
  bool start_menu_battle();
  void decide_in_menu();
  bool spend_in_menu();
  bool match_due() const;
  void decide_in_match();
  // Presses the button, or first shows its screen, scrolls it into view or puts away what covers it (and
  // leaves pressed_target_ false). False if it can do none of these.
  bool reach(engine::Button& button, int then_wait, std::string what);
  bool scroll_towards(engine::GameObject& object, bool covered);
  engine::GameObject* covering(const engine::GameObject& object) const;
  engine::Button* nearest_button_around(engine::GameObject& cover, const engine::GameObject& spare) const;

  bool press(engine::GameObject& object, int then_wait, std::string what);
  void drag_onto(engine::GameObject& from, engine::Vec2 release, int then_wait, std::string what);
  engine::Vec2 drop_point_for_cell(const engine::GameObject& cell, float share_of_offset) const;
  float drop_offset() const;
  engine::Button* fight_button(battle::starter& battle) const;
  void wait(int frames) { wait_frames_ = frames; }
  void note(std::string line);

  engine::World& world_;
  engine::Gesture gesture_;
  size_t next_ = 0;
  int wait_frames_ = 0;
  int scene_ = -1;
  bool in_battle_ = false;    // the scene seen last was a battle
  uint64_t scene_frame_ = 0;  // the frame at which the open scene was first seen
  engine::Ref<battle::starter> battle_;
  engine::Ref<battle::ingame> hud_;
  bool counted_end_ = false;   // this battle's end is in battles_finished_
  bool chest_opened_ = false;  // in this build phase
  int moves_this_phase_ = 0;
  int rerolls_this_phase_ = 0;
  int idle_in_build_ = 0;  // decisions in a build phase that found nothing to do
  std::vector<std::string> log_;
  std::vector<Placement> placements_;
  int battles_finished_ = 0;
  int battles_won_ = 0;
  // In the menu, counted from its opening.
  bool looked_at_deck_ = false;
  int menu_moves_ = 0;
  bool searching_ = false;  // a find button was pressed: the match opens by itself
  uint64_t searching_since_ = 0;
  bool pressed_target_ = false;  // the last reach() pressed its button itself
  // Matches.
  int battles_per_match_ = 0;
  int battles_at_last_match_ = 0;
  bool counted_match_ = false;
  int matches_finished_ = 0;
  int matches_won_ = 0;
};

}  // namespace game
