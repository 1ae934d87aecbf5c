/*
 * Moves an object toward a fixed point through routines that advance once a frame. A request is
 * dropped while destgo or stopmove is set; otherwise it stops the running routine first, so that
 * two never pull at the same object.
 */
#include "effects/cameramove.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace effects {

namespace {

// Compared with a squared length, so it stands for a distance of 0.00001 units.
constexpr float kArrived = 1e-10f;
constexpr float kSlowDivisor = 3;

bool stands_on(const engine::Transform& t, engine::Vec3 target) {
  return (t.position() - target).length_squared() < kArrived;
}

}  // namespace

void cameramove::describe(engine::Describe<cameramove>& d) {
  d.field("dest", &cameramove::dest)
      .field("moredest", &cameramove::moredest)
      .field("speed", &cameramove::speed)
      .field("destgo", &cameramove::destgo)
      .field("stopmove", &cameramove::stopmove)
      .op("moremove", &cameramove::moremove)
      .op("moremove1", &cameramove::moremove1);
}

// Starts moveon1, the slow move to `moredest`; moremove1 starts moveon, the quick one to `dest`.
void cameramove::moremove() {
  if (!takes_requests()) return;
  stop_all_routines();
  start_routine(moveon1());
}

void cameramove::moremove1() {
  if (!takes_requests()) return;
  stop_all_routines();
  start_routine(moveon());
}

engine::Routine cameramove::moveon() {
  engine::Transform& t = transform();
  while (!stands_on(t, dest)) {
    t.set_position(engine::move_towards(t.position(), dest, speed * world().delta_time()));
    co_await engine::next_frame();
  }
  destgo = false;
}

engine::Routine cameramove::moveon1() {
  engine::Transform& t = transform();
  while (!stands_on(t, moredest)) {
    // Set only once there is distance to cover; from then on takes_requests() refuses both
    // operations until arrival clears it.
    destgo = true;
    // At the default speed of 5 this covers about 1.67 units per second.
    t.set_position(engine::move_towards(t.position(), moredest, speed / kSlowDivisor * world().delta_time()));
    co_await engine::next_frame();
  }
  destgo = false;
}

}  // namespace effects
