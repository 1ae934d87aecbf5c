/*
 * Forwards a component's requests to its world, object and scheduler, naming itself to the
 * scheduler by id rather than by pointer. The world pointer must be set before these helpers are
 * used.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

World& Component::world() const { return *world_; }
Transform& Component::transform() const { return object().transform(); }

const char* Component::type_name() const { return type_ ? type_->name.c_str() : "?"; }

bool Component::is_active_and_enabled() const { return enabled && object().active_in_hierarchy(); }

bool Component::invoke(const std::string& operation, float delay) {
  const OpInfo* op = type_ ? type_->op(operation) : nullptr;
  if (!op) return false;
  // The lambda keeps its own copy of the callable, not a pointer to the OpInfo.
  auto call = op->call;
  world_->scheduler().invoke(
      id_, operation, [call](Component& c) { call(c, 0); }, delay);
  return true;
}

void Component::start_routine(Routine routine) { world_->scheduler().start(id_, std::move(routine)); }

void Component::stop_all_routines() { world_->scheduler().stop_all(id_); }

}  // namespace engine
