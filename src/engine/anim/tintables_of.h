#pragma once
// The Tintables among an object's components, kept while its components stay the same: a colour
// track writes them every frame, and telling them apart by a cross-cast each time costs more than the
// write.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/interface_cast.h"
#include "engine/draw/tintable.h"

namespace engine {

class TintablesOf {
 public:
  template <class Fn>
  void for_each(GameObject& object, InterfaceCast<Tintable>& as_tintable, Fn fn) {
    if (!still_holds(object)) collect(object, as_tintable);
    for (Tintable* tintable : tintables_) fn(*tintable);
  }

 private:
  bool still_holds(const GameObject& object) const;
  void collect(GameObject& object, InterfaceCast<Tintable>& as_tintable);

  std::vector<SlotId> components_;  // all of the object's, in order, when collected
  std::vector<Tintable*> tintables_;
};

}  // namespace engine
