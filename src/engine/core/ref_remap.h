#pragma once
// Maps handles that pointed into a template to the copy's own objects; others stay as they are. A copy
// into another world also moves the handles into the original's world over to the new one.
#include "engine/core/ref.h"

namespace engine {

class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual SlotId object(SlotId id) const = 0;
  virtual SlotId component(SlotId id) const = 0;
  virtual World* world(World* from) const { return from; }
};

}  // namespace engine
