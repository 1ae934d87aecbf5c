#pragma once
// Animation controller: plays named states (clips from the scene data) on its object and the
// descendants their tracks name, and moves between states on bool parameters, triggers and clip ends.
#include <string>
#include <vector>

#include "engine/anim/animator_states.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class Animator : public Component {
 public:
  AnimatorStates states;
  // Plays on while the game is paused by the time scale (menus shown during a pause).
  bool unscaled_time = false;

  static void describe(Describe<Animator>& d);

  // Starts `state` from time 0, even if it is the one playing. Returns false, changing nothing, if the
  // controller has no state of that name.
  bool play(const std::string& state);
  // "" before anything has played.
  const std::string& current_state() const;
  // Seconds since the current state started, counting every loop.
  float state_time() const { return player_.time(); }

  void set_bool(const std::string& name, bool value);
  // False for a parameter never set.
  bool get_bool(const std::string& name) const;
  // Stays set until a transition uses it.
  void set_trigger(const std::string& name);
  void reset_trigger(const std::string& name);
  bool trigger_is_set(const std::string& name) const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  void play_entry_if_idle();
  const AnimatorState* current() const;
  bool holds(const AnimatorTransition& t) const;
  void take_transition();

  ClipPlayer player_;
  int current_ = -1;  // index into states.list
  bool played_ = false;
  // Parameters changed since the last update: a finished state may have a transition to take now.
  bool parameters_changed_ = false;
  std::vector<std::pair<std::string, bool>> bools_;
  std::vector<std::string> triggers_;
};

}  // namespace engine
