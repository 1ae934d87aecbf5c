#pragma once
// Shows or hides a scene object that scene data names: one that was never set, or is gone, is skipped.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

inline void show(GameObject* object, bool shown) {
  if (object) object->set_active(shown);
}

inline void show(const ObjectRef& object, bool shown) { show(object.get(), shown); }

}  // namespace engine
