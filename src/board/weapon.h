#pragma once
// What the board asks of a piece's weapon: which weapon it is and at what level, for merging, and the
// start of its fire when the attack walk reaches the piece. Combat's `shootitem` implements it.
namespace board {

class Weapon {
 public:
  virtual ~Weapon() = default;

  virtual int weapon_number() const = 0;
  virtual int weapon_level() const = 0;
  // A merge into the piece: one level more, with the damage that comes with it.
  virtual void level_up() = 0;
  // The attack walk reached the piece.
  virtual void start_firing() = 0;

  // Two pieces merge only when their weapons are the same weapon at the same level.
  bool same_as(const Weapon& other) const {
    return weapon_number() == other.weapon_number() && weapon_level() == other.weapon_level();
  }
};

}  // namespace board
