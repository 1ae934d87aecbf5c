#pragma once
// A short white flash on the shapes of a body that has been hit: they turn white at once, stay so for
// `hold` seconds and fade back to their colours by `length`. A hit during a flash starts it again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"

namespace engine {
class Shape;
}

namespace effects {

class hitflash : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Shape>> shapes;
  float length = 0.12f;  // seconds
  float hold = 0.05f;
  float strength = 0.85f;  // how white at the start, 0 to 1

  static void describe(engine::Describe<hitflash>& d);

  void flash();
  void on_disable() override;

 private:
  engine::Routine fade();
  void light(float amount);
};

}  // namespace effects
