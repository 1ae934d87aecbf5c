/*
 * Steps the icon towards pos each frame and, on arrival, plays the coin sound, pops the counter
 * and destroys the object. The timer from start removes an icon that has not arrived.
 */
#include "combat/coingo.h"

#include "effects/sounds.h"
#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace combat {

void coingo::describe(engine::Describe<coingo>& d) {
  d.field("pos", &coingo::pos).field("countpop", &coingo::countpop).op("destroyon", &coingo::destroyon);
}

void coingo::start() { invoke(&coingo::destroyon, kLifetime); }

void coingo::update() {
  engine::Transform& t = transform();
  // A 0.02 s frame moves it 15 units, far more than the arrival distance, so the step must stop at
  // pos and not pass it.
  engine::Vec3 at = engine::move_towards(t.position(), pos, kSpeed * world().delta_time());
  t.set_position(at);
  if ((at - pos).length() < kArrival) {
    effects::play("coin", 0.7f);
    if (engine::Animator* counter = countpop.get()) counter->play("catch");
    world().destroy(object());
  }
}

void coingo::destroyon() { world().destroy(object()); }

}  // namespace combat
