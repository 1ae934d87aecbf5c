#pragma once
// A mark on scene objects that other tools look for; it does nothing itself. Registered as "register",
// which C++ keeps as a keyword, hence the class's trailing underscore.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace effects {

class register_ : public engine::Component {
 public:
  static void describe(engine::Describe<register_>&) {}
};

}  // namespace effects
