#pragma once
// What the drag-and-drop controller asks of the battle it builds in: the coins, the warning when they
// do not suffice, and the tutorial's answers to the drops it waits for. The battle controller
// (`starter`) is the host; the controller finds it on its own object.
namespace board {

class BuildHost {
 public:
  virtual ~BuildHost() = default;

  // The battle's coin balance, from which offers are paid.
  virtual int coins() const = 0;
  virtual void spend(int coins) = 0;
  // Tells the player that a pick-up was refused for want of coins.
  virtual void warncoin() = 0;

  // A piece landed on a cell in the tutorial's first or last placement step: the fight may start.
  virtual void tutorial_placed() = 0;
  // The merge of the tutorial's second step happened: only the last placement is left.
  virtual void tutorial_merged() = 0;
};

}  // namespace board
