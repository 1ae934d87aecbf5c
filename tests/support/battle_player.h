#pragma once
// Plays the open battle scene the way a person does, through the pointer: opens the chest, merges an
// offer into an equal placed piece, buys what it can pay for onto a free cell linked to the powered
// network, and fights, until the battle is won or lost.
#include <string>
#include <vector>

namespace engine {
class GameObject;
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

namespace test_support {

class BattlePlayer {
 public:
  // The battle scene must be open and set up.
  explicit BattlePlayer(engine::World& world);

  // Plays build phases and fights until the battle ends or `seconds` of game time have passed;
  // true if it ended.
  bool play_to_end(float seconds);
  // One build phase: the chest, then every purchase and merge the coins allow.
  void build();
  // Presses the fight button and waits until the wave is over or the battle ends, at most `seconds`.
  void fight(float seconds);

  bool won() const;
  bool lost() const;
  // What happened, one line a move, for a failing test's message.
  const std::vector<std::string>& log() const { return log_; }

 private:
  bool take_one_offer();
  bool merge_offer(board::itemui& offer);
  bool place_offer(engine::GameObject& offer, board::itemui& lead);
  board::tile* linked_free_cell(const board::itemui& offer) const;
  std::vector<board::itemui*> powered_pieces() const;
  bool drag(engine::GameObject& from, engine::GameObject& to);
  bool over() const;
  // Presses a card when the card choice pauses the game; false if no choice is open.
  bool choose_card();
  // Advances one step of play; paused play counts too, so that waits end.
  void step();

  engine::World& world_;
  battle::starter* battle_;
  battle::ingame* hud_;
  std::vector<std::string> log_;
  double played_ = 0;  // seconds of play, paused ones included
};

}  // namespace test_support
