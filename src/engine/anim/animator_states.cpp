/*
 * Turns a JSON list into AnimatorStates and back, throwing DataError at the first fault found.
 * Reading first builds the states in list order, each with its clip and transitions, and only then
 * checks where the transitions lead, since one may name a state further down the list. The
 * FieldTraits functions at the end send a reflected field through the same two conversions.
 */
#include "engine/anim/animator_states.h"

#include <nlohmann/json.hpp>

#include "engine/anim/clip_json.h"

namespace engine {

namespace {

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

// The key must be present: operator[] on a const Json cannot add a missing one, and its behaviour
// is then undefined. Callers check with contains() first.
std::string read_name(const Json& j, const char* key, const std::string& what) {
  const Json& v = j[key];
  // The type is tested first, as get<std::string>() on another type would throw the JSON library's
  // own exception and not a DataError.
  if (!v.is_string() || v.get<std::string>().empty())
    throw DataError(what + ": " + key + ": expected a name, got " + detail::describe_json(v));
  return v.get<std::string>();
}

bool read_flag(const Json& j, const char* key, bool fallback, const std::string& what) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_boolean())
    throw DataError(what + ": " + key + ": expected true or false, got " + detail::describe_json(j[key]));
  return j[key].get<bool>();
}

AnimatorTransition read_transition(const Json& j, const std::string& what) {
  detail::expect_keys(j, {"to", "bool", "equals", "trigger", "on_end"}, what);
  if (!j.contains("to")) throw DataError(what + ": needs a state to go to");
  AnimatorTransition t;
  t.to = read_name(j, "to", what);
  if (j.contains("bool")) t.bool_name = read_name(j, "bool", what);
  if (j.contains("trigger")) t.trigger = read_name(j, "trigger", what);
  t.equals = read_flag(j, "equals", true, what);
  t.on_end = read_flag(j, "on_end", false, what);
  // Looks at the JSON and not at `t.equals`, whose fallback of true cannot tell an absent key from
  // a written one.
  if (j.contains("equals") && t.bool_name.empty()) throw DataError(what + ": \"equals\" needs a \"bool\"");
  // Without a condition it would fire on the first frame of every play.
  if (t.bool_name.empty() && t.trigger.empty() && !t.on_end)
    throw DataError(what + ": needs a condition: a bool, a trigger or on_end");
  return t;
}

AnimatorState read_state(const Json& j, size_t index, bool& is_entry) {
  std::string what = "state " + std::to_string(index);
  if (!j.is_object()) throw DataError(what + ": expected an object, got " + detail::describe_json(j));
  // The clip reader gets a copy without the two keys that belong to the state; `j` stays whole for
  // the reads further down.
  Json clip_part = j;
  clip_part.erase("transitions");
  clip_part.erase("entry");
  AnimatorState state;
  try {
    state.clip = std::make_shared<const AnimationClip>(read_clip(clip_part));
  } catch (const DataError& e) {
    throw DataError(what + ": " + e.what());
  }
  // The name is known only once the clip has been read, so earlier errors give the state's index
  // and later ones its name.
  what = "state " + in_quotes(state.clip->name);
  is_entry = read_flag(j, "entry", false, what);
  if (j.contains("transitions")) {
    const Json& list = j["transitions"];
    if (!list.is_array()) throw DataError(what + ": transitions: expected a list, got " + detail::describe_json(list));
    for (size_t i = 0; i < list.size(); ++i)
      state.transitions.push_back(read_transition(list[i], what + ": transition " + std::to_string(i)));
  }
  return state;
}

void check_links(const AnimatorStates& states) {
  for (const AnimatorState& s : states.list) {
    for (const AnimatorTransition& t : s.transitions) {
      if (!states.find(t.to))
        throw DataError("state " + in_quotes(s.clip->name) + ": transition to " + in_quotes(t.to) + ": no such state");
    }
  }
}

}  // namespace

// The result points into `list`, so adding a state may leave it dangling. Each state needs a clip,
// since the name is read through it.
const AnimatorState* AnimatorStates::find(const std::string& name) const {
  for (const AnimatorState& s : list) {
    if (s.clip->name == name) return &s;
  }
  return nullptr;
}

AnimatorStates read_animator_states(const Json& j) {
  if (!j.is_array()) throw DataError("states: expected a list, got " + detail::describe_json(j));
  AnimatorStates states;
  for (size_t i = 0; i < j.size(); ++i) {
    bool is_entry = false;
    AnimatorState state = read_state(j[i], i, is_entry);
    // Checked before the push, or the state would find itself.
    if (states.find(state.clip->name)) throw DataError("two states are named " + in_quotes(state.clip->name));
    if (is_entry && states.entry >= 0)
      throw DataError("states " + in_quotes(states.list[states.entry].clip->name) + " and " +
                      in_quotes(state.clip->name) + " are both marked as the entry");
    // The size before the push is the index this state is about to get: 2 when two states are
    // already in the list.
    if (is_entry) states.entry = static_cast<int>(states.list.size());
    states.list.push_back(std::move(state));
  }
  check_links(states);
  return states;
}

Json animator_states_to_json(const AnimatorStates& states) {
  Json out = Json::array();
  for (size_t i = 0; i < states.list.size(); ++i) {
    const AnimatorState& s = states.list[i];
    Json state = clip_to_json(*s.clip);
    if (static_cast<int>(i) == states.entry) state["entry"] = true;
    Json transitions = Json::array();
    for (const AnimatorTransition& t : s.transitions) {
      Json tj = {{"to", t.to}};
      if (!t.bool_name.empty()) {
        tj["bool"] = t.bool_name;
        // Written even when true, but only beside a bool, because read_transition() rejects
        // "equals" on its own.
        tj["equals"] = t.equals;
      }
      if (!t.trigger.empty()) tj["trigger"] = t.trigger;
      if (t.on_end) tj["on_end"] = true;
      transitions.push_back(std::move(tj));
    }
    if (!transitions.empty()) state["transitions"] = std::move(transitions);
    out.push_back(std::move(state));
  }
  return out;
}

void FieldTraits<AnimatorStates>::to_json(const AnimatorStates& s, Json& out) { out = animator_states_to_json(s); }
void FieldTraits<AnimatorStates>::from_json(AnimatorStates& out, const Json& j, RefReader&) {
  // Assigned only after the whole list has been read and checked, so a DataError leaves `out` as
  // it was.
  out = read_animator_states(j);
}

}  // namespace engine
