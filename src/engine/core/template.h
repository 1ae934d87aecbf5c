#pragma once
// A stored object tree that instantiate() copies into the scene.
#include <string>

#include "engine/core/ref.h"

namespace engine {

struct Template {
  ObjectRef root;
  std::string source;  // "$templates/enemy.json" or the reference it was read from
  GameObject* get() const { return root.get(); }
  explicit operator bool() const { return static_cast<bool>(root); }
};

}  // namespace engine
