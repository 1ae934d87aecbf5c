#pragma once
// A piece of the interface that stays over a world object, drawn with its canvas above everything the
// other canvases draw: the tutorial's hand points at cells and at buttons alike and is never hidden
// behind one. Its first child shows only while the object it follows is active.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace effects {

class ScreenFollow : public engine::Component {
 public:
  engine::ObjectRef target;

  static void describe(engine::Describe<ScreenFollow>& d);

  void update() override;
};

}  // namespace effects
