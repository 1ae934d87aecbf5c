#include "engine/anim/tintables_of.h"

namespace engine {

// By id, not address: a component freed and another made in its place must not pass for it. The ids
// name the object too.
bool TintablesOf::still_holds(const GameObject& object) const {
  const auto& components = object.components();
  if (components.size() != components_.size()) return false;
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->id() != components_[i]) return false;
  }
  return true;
}

void TintablesOf::collect(GameObject& object, InterfaceCast<Tintable>& as_tintable) {
  components_.clear();
  tintables_.clear();
  for (const auto& c : object.components()) {
    components_.push_back(c->id());
    if (Tintable* tintable = as_tintable(*c)) tintables_.push_back(tintable);
  }
}

}  // namespace engine
