#pragma once
// The coin icon of a kill: it flies over the HUD to the coin counter and is gone on arrival, or 3 s
// after it first ran. It carries no value; the coin was paid at the kill.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Animator;
}

namespace combat {

class coingo : public engine::Component {
 public:
  static constexpr float kSpeed = 750;  // canvas units per second
  static constexpr float kArrival = 1;
  static constexpr float kLifetime = 3;

  engine::Vec3 pos;
  // The counter's animation controller, which plays "catch" as the icon arrives; none plays nothing.
  engine::Ref<engine::Animator> countpop;

  static void describe(engine::Describe<coingo>& d);

  void start() override;
  void update() override;

  void destroyon();
};

}  // namespace combat
