#pragma once
// What the fight asks of the battle it is fought in: the wave parent, hits on the base, coins and the
// coin icon of a kill, the health card's healing, and the board that holds the weapons. The battle
// controller (`starter`) is the host; enemies are given it by the wave generator, and the upgrade
// cards find it on their own object.
#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace combat {

class CombatHost {
 public:
  virtual ~CombatHost() = default;

  // The wave generator's `wavepos`: every living enemy is its child, in spawn order. Null without one.
  virtual engine::GameObject* wave_parent() = 0;
  // The base loses `damage` (1.0 by hand, 0.35 a projectile) and the camera shakes, while it stands.
  virtual void hit_base(float damage) = 0;
  // The battle's coin balance grows by `amount` and the counter pops (the battle controller's addcoin).
  virtual void pay_coins(int amount) = 0;
  // A coin icon appears over this world point and flies to the HUD's coin counter.
  virtual void show_coin_icon(engine::Vec3 world_point) = 0;
  // The base regains `amount`, never above its health at the start of the battle, and the bar follows.
  virtual void heal_base(float amount) = 0;
  // The board root: every weapon of the battle, placed or on offer, is below it.
  virtual engine::GameObject* board_root() = 0;
};

// The first component of the open scene, in hierarchy order, that is a host; null if none is.
CombatHost* find_combat_host(engine::World& world);

}  // namespace combat
