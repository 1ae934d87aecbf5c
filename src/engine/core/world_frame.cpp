// The frame loop: game time, starts, physics steps, updates, delayed calls, routines, end of frame.
#include "engine/core/world.h"

#include <cmath>

namespace engine {

void World::set_time_scale(float scale) {
  if (!std::isfinite(scale) || scale < 0) return;
  time_scale_ = scale;
}

void World::run_pending_starts() {
  std::vector<SlotId> starts;
  starts.swap(pending_starts_);
  for (SlotId id : starts) {
    Component* c = find_component(id);
    if (!c) continue;
    c->start_queued_ = false;
    if (c->started_) continue;
    // Deactivated since: start waits until the object is active again.
    if (!c->object().active_in_hierarchy()) continue;
    c->started_ = true;
    c->start();
  }
}

void World::run_physics_steps() {
  if (time_scale_ <= 0) return;
  // Steps are fixed; as many run as the game time allows.
  while (physics_time_ + kPhysicsStep <= time_ + 1e-9) {
    physics_time_ += kPhysicsStep;
    fixed_updaters_.run(*this);
    for_each_service([](Service& s) { s.physics_step(kPhysicsStep); });
  }
}

void World::step(float frame_seconds) {
  if (!std::isfinite(frame_seconds) || frame_seconds < 0) frame_seconds = 0;
  ++frame_;
  unscaled_delta_time_ = frame_seconds;
  delta_time_ = frame_seconds * time_scale_;
  time_ += delta_time_;

  for_each_service([](Service& s) { s.frame_begin(); });
  run_pending_starts();
  run_physics_steps();
  for_each_service([](Service& s) { s.before_update(); });
  updaters_.run(*this);
  for_each_service([](Service& s) { s.after_update(); });
  if (time_scale_ > 0) scheduler_.run_due_calls();
  scheduler_.resume_due_routines();
  for_each_service([](Service& s) { s.end_of_frame(); });
  destroy_marked();
  forget_freed();
  if (requested_scene_ >= 0) {
    int index = requested_scene_;
    requested_scene_ = -1;
    load_scene_now(index);
  }
}

void World::advance(float seconds, float frame_seconds) {
  if (!(frame_seconds > 0)) frame_seconds = kDefaultFrame;
  // Whole frames; the count is rounded so that 0.5 s at 1/60 is exactly 30 frames.
  long frames = std::lround(seconds / frame_seconds);
  for (long i = 0; i < frames; ++i) step(frame_seconds);
}

}  // namespace engine
