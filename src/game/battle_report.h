#pragma once
// How a battle goes, read from its scene for the tools that measure play (the balance table): they
// learn it here instead of from the battle's components.
#include "engine/core/ref.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

// The defeats in a row after which the wave generator eases the next battle.
int easing_defeats();

class BattleReport {
 public:
  // The battle of a world booted into the battle scene; throws engine::DataError when it has none.
  explicit BattleReport(engine::World& world);

  // The levels with a board layout of their own: 0 to layouts() - 1.
  int layouts() const;
  // The coins in hand; 0 until the battle has started its wave generator.
  int coins() const;
  bool won() const;
  // The latest wave started.
  int waves_reached() const;
  float base_health() const;

 private:
  engine::Ref<engine::Component> battle_;
  engine::Ref<engine::Component> hud_;
};

}  // namespace game
