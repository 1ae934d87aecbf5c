#pragma once
// Maps handles that pointed into what was copied (a template's tree, a built scene) to the copy's own
// objects, in the copy's world; others stay as they are.
#include "engine/core/ref.h"

namespace engine {

class RefRemap {
 public:
  struct Place {
    World* world;
    SlotId id;
  };
  virtual ~RefRemap() = default;
  virtual Place object(World* world, SlotId id) const = 0;
  virtual Place component(World* world, SlotId id) const = 0;
};

}  // namespace engine
