#pragma once
// Moves a HUD image from over a world point to a placeholder in 1 s, then removes it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"

namespace engine {
class RectTransform;
}

namespace combat {

class coindeath : public engine::Component {
 public:
  static constexpr float kDuration = 1;

  engine::Ref<engine::RectTransform> canvasTransform;
  engine::Ref<engine::RectTransform> placeholder;

  static void describe(engine::Describe<coindeath>& d);

  void MoveImage(engine::Vec3 point);
  engine::Routine MoveToTarget(engine::Ref<engine::RectTransform> image, engine::Vec2 target, float duration);
};

}  // namespace combat
