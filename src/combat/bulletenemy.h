#pragma once
// An enemy projectile, fired by a ranged enemy at the base: it flies straight, costs the base 0.35 when
// it touches it and is gone then, or 5 s after it first ran.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Collider;
}

namespace combat {

class bulletenemy : public engine::Component {
 public:
  static constexpr float kLifetime = 5;
  static constexpr float kBaseHit = 0.35f;

  float speed = 0;

  static void describe(engine::Describe<bulletenemy>& d);

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  void destroytime();
};

}  // namespace combat
