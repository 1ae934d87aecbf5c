#pragma once
// Colours its object's shape as the stage's background mixed toward a tint, opaque: a verge or a road
// that takes each stage's hue and costs a painter no blending.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/shape.h"

namespace effects {

class StageTint : public engine::Component {
 public:
  // Its alpha is how far the background is mixed toward it.
  engine::Color tint{0, 0, 0, 0.3f};

  static void describe(engine::Describe<StageTint>& d);

  void start() override;
  // The stage's background is set once the scene has started, and may change: the shape follows it,
  // coloured again only when the background or the tint changed.
  void update() override;

 private:
  engine::Ref<engine::Shape> shape_;
  bool coloured_ = false;
  engine::Color background_{};  // and tint_, those it was last coloured for
  engine::Color tint_{};
};

}  // namespace effects
