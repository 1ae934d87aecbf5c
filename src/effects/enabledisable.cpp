/*
 * Shows or hides the object in `active` as its own object is enabled and disabled, with `once` as
 * the latch between the two hooks.
 */
#include "effects/enabledisable.h"

#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace effects {

void enabledisable::describe(engine::Describe<enabledisable>& d) {
  d.field("once", &enabledisable::once).field("active", &enabledisable::active);
}

void enabledisable::on_enable() {
  if (once) return;
  engine::GameObject* popup = active.get();
  if (!popup) return;
  popup->set_active(true);
  if (auto* animator = popup->get<engine::Animator>()) animator->play("popup");
}

void enabledisable::on_disable() {
  // Set even when `active` is empty, so that disable also ends the showing.
  once = true;
  if (engine::GameObject* popup = active.get()) popup->set_active(false);
}

}  // namespace effects
