/*
 * Turns the chosen speed and the list of holders into the world's time scale, recomputed as either
 * changes.
 */
#include "engine/core/time_keeper.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

void TimeKeeper::choose_speed(float speed) {
  // Kept even during a hold: choosing 2 then leaves the scale at 0 until the last release.
  speed_ = speed;
  apply();
}

void TimeKeeper::hold(const Component& holder) {
  if (!held_by(holder)) holders_.push_back(&holder);
  apply();
}

void TimeKeeper::release(const Component& holder) {
  std::erase(holders_, &holder);
  apply();
}

bool TimeKeeper::held_by(const Component& holder) const {
  return std::find(holders_.begin(), holders_.end(), &holder) != holders_.end();
}

void TimeKeeper::object_destroyed(GameObject& object) {
  const size_t before = holders_.size();
  // Reads through each holder, so the listed components must still be alive here.
  std::erase_if(holders_, [&object](const Component* holder) { return &holder->object() == &object; });
  if (holders_.size() != before) apply();
}

void TimeKeeper::apply() { world_.set_time_scale(held() ? 0.0f : speed_); }

}  // namespace engine
