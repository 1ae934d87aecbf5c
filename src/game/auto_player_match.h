#pragma once
// What the auto-player reads of the timed match: the order on the tray at its own counter, which foods of
// it are lit, and whether the match has ended. It serves without mistakes, at a player's pace that the
// auto-player keeps; every move is a press of the match's own buttons.
namespace engine {
class Button;
class World;
}  // namespace engine

namespace social {
class CountdownTimer;
class ServingCounter;
}  // namespace social

namespace game {

class AutoPlayerMatch {
 public:
  explicit AutoPlayerMatch(engine::World& world);

  // The scene is a match: it has the player's own counter.
  bool in_match() const { return counter_ && timer_; }
  bool over() const;
  bool won() const;
  // What a player presses next: Continue once the match is over, Serve once the order is ready, else the
  // station of the first food still missing. Null while there is nothing to press.
  engine::Button* next_press() const;

 private:
  engine::Button* continue_button() const;
  engine::Button* station_for_next_food() const;

  engine::World& world_;
  social::ServingCounter* counter_ = nullptr;
  social::CountdownTimer* timer_ = nullptr;
};

}  // namespace game
