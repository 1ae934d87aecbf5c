#pragma once
// A battle for the fight to be fought in: records every base hit (with the game time it came at),
// coin, coin icon and healing that combat asks for, and names the wave parent and the board it is given.
#include <algorithm>
#include <vector>

#include "combat/combat_host.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace test_support {

class SpyCombatHost : public engine::Component, public combat::CombatHost {
 public:
  struct Hit {
    double time;
    float damage;
  };

  engine::ObjectRef wave;
  engine::ObjectRef board;
  float health = 75;
  float full_health = 75;
  std::vector<Hit> hits;
  int coins = 0;
  std::vector<engine::Vec3> coin_icons;
  std::vector<float> heals;

  engine::GameObject* wave_parent() override { return wave.get(); }
  void hit_base(float damage) override { hits.push_back({world().time(), damage}); }
  void pay_coins(int amount) override { coins += amount; }
  void show_coin_icon(engine::Vec3 world_point) override { coin_icons.push_back(world_point); }
  void heal_base(float amount) override {
    heals.push_back(amount);
    health = std::min(health + amount, full_health);
  }
  engine::GameObject* board_root() override { return board.get(); }

  static void describe(engine::Describe<SpyCombatHost>&) {}
};

}  // namespace test_support
