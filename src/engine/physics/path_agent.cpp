/*
 * Moves the object toward its destination by at most speed times delta time per update, and judges
 * arrival by distance alone.
 */
#include "engine/physics/path_agent.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace engine {

bool PathAgent::has_arrived() const {
  // Squared distance, so the tolerance is 1e-4 units.
  return has_destination && (transform().position() - destination).length_squared() <= 1e-8f;
}

void PathAgent::update() {
  if (stopped || !has_destination) return;
  float step = speed * world().delta_time();
  // Negated so that a NaN step returns too, along with zero and negative ones.
  if (!(step > 0)) return;
  Transform& t = transform();
  Vec3 here = t.position();
  if (here == destination) return;
  t.set_position(move_towards(here, destination, step));
}

void PathAgent::describe(Describe<PathAgent>& d) {
  d.field("destination", &PathAgent::destination)
      .field("speed", &PathAgent::speed)
      .field("has_destination", &PathAgent::has_destination)
      .field("stopped", &PathAgent::stopped);
}

}  // namespace engine
