#pragma once
// A pop-up shown the first time its object is enabled, and never again once the object has been
// disabled.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace effects {

class enabledisable : public engine::Component {
 public:
  bool once = false;
  engine::ObjectRef active;

  static void describe(engine::Describe<enabledisable>& d);

  void on_enable() override;
  void on_disable() override;
};

}  // namespace effects
