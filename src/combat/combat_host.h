#pragma once
// What the fight asks of the battle it is fought in: hits on the base, the coin a killed enemy pays,
// and the object under which the wave's living enemies stand. The battle controller (`starter`) is the
// host; combat's components find it on the battle controller's object.
namespace engine {
class GameObject;
}

namespace combat {

class CombatHost {
 public:
  virtual ~CombatHost() = default;

  // An enemy walked into the base.
  virtual void walker_hit_base() = 0;
  // An enemy projectile struck the base.
  virtual void projectile_hit_base() = 0;
  // A killed enemy pays one coin.
  virtual void pay_coin() = 0;
  // The wave parent: every living enemy is its child, in spawn order. Null without a wave generator.
  virtual engine::GameObject* wave_parent() const = 0;
};

}  // namespace combat
