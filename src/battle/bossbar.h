#pragma once
// The boss bar across the top of the lane: shown while an enemy of the last boss group lives, with the
// boss's face and name, its fill following the health the group has left of all it came with.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace combat {
class enemy;
}

namespace battle {

class starter;

class bossbar : public engine::Component {
 public:
  static constexpr float kBarSpeed = 1;  // whole bars per second

  engine::Ref<battle::starter> starter;
  engine::ObjectRef panel;
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::Text> bossname;
  engine::Ref<engine::Image> bossicon;

  static void describe(engine::Describe<bossbar>& d);

  void update() override;

 private:
  struct GroupHealth {
    float left = 0;
    float full = 0;
    const engine::GameObject* first = nullptr;  // the first boss of the group still living
  };
  struct Arrival {
    engine::Ref<combat::enemy> boss;
    float full = 0;
  };
  // Keeps `arrived_` in step with the wave generator's last group and sums it up.
  GroupHealth group_health();
  void show(const GroupHealth& group);
  void follow(float share);

  // The bosses of the group as they came, each with its full health: a boss that falls still counts.
  std::vector<Arrival> arrived_;
};

}  // namespace battle
