#pragma once
// Clips what the children of its object draw to its rectangle. The object's own image still draws,
// unless show_graphic is off.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class Mask : public Component {
 public:
  bool show_graphic = true;

  static void describe(Describe<Mask>& d);
};

}  // namespace engine
