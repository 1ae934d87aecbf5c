#pragma once
// The states of an animation controller: each a clip, with the transitions that leave it.
//
//   "states": [
//     {"name": "idle", "entry": true, "loop": true, "length": 1, "tracks": [...],
//      "transitions": [{"to": "fight", "bool": "fight"}, {"to": "pop", "trigger": "effect"}]},
//     {"name": "fight", "transitions": [{"to": "idle", "bool": "fight", "equals": false}]},
//     {"name": "pop", "length": 0.4, "transitions": [{"to": "idle", "on_end": true}]}]
//
// A transition's conditions all have to hold: a bool parameter equal to `equals` (default true), a
// trigger that is set (and is then used up), the state's clip having reached its length.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/field_traits.h"

namespace engine {

struct AnimatorTransition {
  std::string to;
  std::string bool_name;
  bool equals = true;
  std::string trigger;
  bool on_end = false;
};

struct AnimatorState {
  ClipHandle clip;  // never null
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorStates {
  std::vector<AnimatorState> list;
  int entry = -1;  // index into `list`, -1 for none

  const AnimatorState* find(const std::string& name) const;
};

// Throws DataError for a bad state, duplicate names, a transition to a missing state or without a
// condition, or more than one entry state.
AnimatorStates read_animator_states(const Json& j);
Json animator_states_to_json(const AnimatorStates& states);

template <>
struct FieldTraits<AnimatorStates> : PlainCopy<AnimatorStates> {
  static const char* kind() { return "list<state>"; }
  static void to_json(const AnimatorStates& s, Json& out);
  static void from_json(AnimatorStates& out, const Json& j, RefReader&);
};

}  // namespace engine
