#pragma once
// Turns its object every frame so that its forward axis points at the main camera: a name tag that
// always faces the viewer.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace effects {

class cameralook : public engine::Component {
 public:
  static void describe(engine::Describe<cameralook>& d);

  void update() override;
};

}  // namespace effects
