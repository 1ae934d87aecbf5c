#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/view/view_settings.h"

namespace engine {

void Animator::describe(Describe<Animator>& d) {
  d.field("states", &Animator::states).field("unscaled_time", &Animator::unscaled_time);
}

bool Animator::play(const std::string& state) {
  for (size_t i = 0; i < states.list.size(); ++i) {
    const AnimatorState& s = states.list[i];
    if (s.clip->name != state) continue;
    current_ = static_cast<int>(i);
    played_ = true;
    player_.play(object(), s.clip, s.clip->loop, world().frame());
    return true;
  }
  return false;
}

const std::string& Animator::current_state() const {
  static const std::string none;
  const AnimationClip* clip = player_.clip();
  return clip ? clip->name : none;
}

void Animator::set_bool(const std::string& name, bool value) {
  parameters_changed_ = true;
  for (auto& [key, v] : bools_) {
    if (key == name) {
      v = value;
      return;
    }
  }
  bools_.emplace_back(name, value);
}

bool Animator::get_bool(const std::string& name) const {
  for (const auto& [key, v] : bools_) {
    if (key == name) return v;
  }
  return false;
}

void Animator::set_trigger(const std::string& name) {
  parameters_changed_ = true;
  if (!trigger_is_set(name)) triggers_.push_back(name);
}

void Animator::reset_trigger(const std::string& name) {
  triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::trigger_is_set(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// Both hooks try: awake shows the entry pose as soon as a loaded object appears, start covers a
// controller whose states were filled in after it was added.
void Animator::awake() { play_entry_if_idle(); }
void Animator::start() { play_entry_if_idle(); }

void Animator::play_entry_if_idle() {
  if (played_ || states.entry < 0 || states.entry >= static_cast<int>(states.list.size())) return;
  play(states.list[states.entry].clip->name);
}

void Animator::update() {
  if (!current()) return;
  float seconds = unscaled_time ? world().unscaled_delta_time() : world().delta_time();
  // Frozen while paused: no time passes, so no transition either. A state begun this frame counts
  // from the next.
  if (seconds <= 0 || player_.started_in(world().frame())) return;
  bool was_finished = player_.finished();
  const ViewSettings* view = world().find_service<ViewSettings>();
  player_.hurry_scale(view && view->reduced_motion ? ViewSettings::kReducedPopSpeed : 1);
  player_.advance(seconds, world().frame());
  // A finished state's transitions were checked when it finished; only new parameters can change them.
  if (was_finished && !parameters_changed_) return;
  parameters_changed_ = false;
  take_transition();
}

const AnimatorState* Animator::current() const {
  if (current_ < 0 || current_ >= static_cast<int>(states.list.size())) return nullptr;
  const AnimatorState& s = states.list[current_];
  // The states may have been replaced since the play.
  return s.clip.get() == player_.clip() ? &s : nullptr;
}

bool Animator::holds(const AnimatorTransition& t) const {
  if (!t.bool_name.empty() && get_bool(t.bool_name) != t.equals) return false;
  if (!t.trigger.empty() && !trigger_is_set(t.trigger)) return false;
  return !t.on_end || player_.reached_end();
}

// One transition per frame at most, so that a cycle of transitions cannot spin.
void Animator::take_transition() {
  const AnimatorState* state = current();
  if (!state) return;
  for (const AnimatorTransition& t : state->transitions) {
    if (!holds(t)) continue;
    if (!t.trigger.empty()) reset_trigger(t.trigger);
    std::string to = t.to;
    play(to);
    return;
  }
}

}  // namespace engine
