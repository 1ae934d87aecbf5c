/*
 * Carries out the actions that need no frame to pass and reports each as a RunResult. run_instant
 * picks the handler by kind; call, set and expect resolve their member paths against the world or
 * the preferences, then invoke, write or compare. Problems with the script's data come back
 * through bad_action, while a value that merely differs gives ExpectationFailed. The two stay
 * apart down to exit_code.
 */
#include "driver/script_runner.h"

#include <cmath>

#include "driver/keyboard.h"
#include "driver/member_path.h"
#include "driver/member_value.h"
#include "driver/pref_values.h"
#include "engine/core/quoting.h"
#include "engine/core/world.h"
#include "engine/data/object_path.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"

namespace driver {

using engine::Component;
using engine::World;
using nlohmann::json;

namespace {

// References in a "set" resolve at once, from the component's object.
class ImmediateRefs : public engine::RefReader {
 public:
  ImmediateRefs(World& world, engine::GameObject& from) : world_(world), from_(from) {}
  // Called back from within a field's write, so it reports failure by throwing DataError, which
  // run_set turns into bad data.
  void read_ref(Request request) override {
    auto ref = engine::parse_reference(request.text);
    if (!ref) throw engine::DataError("\"" + engine::quote_text(request.text) + "\" is not a reference");
    engine::GameObject* target = engine::follow_path(world_, ref->path, &from_);
    if (!target) throw engine::DataError("dangling reference \"" + engine::quote_text(request.text) + "\"");
    if (!request.wants_component) {
      request.assign(&world_, target->id());
      return;
    }
    for (const auto& c : target->components()) {
      // The first component in the object's order that fits wins. A reference that names no type
      // leaves the choice to request.accepts alone.
      if ((ref->component_type.empty() || ref->component_type == c->type_name()) && request.accepts(*c)) {
        request.assign(&world_, c->id());
        return;
      }
    }
    throw engine::DataError("\"" + engine::quote_text(request.text) + "\": no component of the wanted type there");
  }
  engine::Template read_template(const std::string& text) override {
    throw engine::DataError("templates cannot be set from a script: " + engine::quote_text(text));
  }

 private:
  World& world_;
  engine::GameObject& from_;
};

RunResult run_call(World& world, const Action& a) {
  std::string error;
  auto path = parse_member_path(a.body.get<std::string>(), &error);
  if (!path || path->is_pref) return bad_action(a, path ? "preferences have no operations" : error);
  MemberTarget t = find_member(world, *path, &error);
  // Sorts out the message: no component gives find_member's own error, a field gets told apart
  // from an operation, and a member that is neither falls through to the next check.
  if (!t.component || (!t.op && t.field))
    return bad_action(a, t.component ? path->member + " is a field, not an operation" : error);
  if (!t.op) return bad_action(a, error);
  // An action without an argument passes 0, the default of Action::arg.
  t.op->call(*t.component, a.arg);
  return {};
}

// Writes members one by one in the json object's iteration order, which is sorted by key and not
// the order in the script. There is no rollback: when one fails, those before it stay written.
RunResult run_set(World& world, const Action& a) {
  for (auto it = a.body.begin(); it != a.body.end(); ++it) {
    std::string error;
    auto path = parse_member_path(it.key(), &error);
    if (!path) return bad_action(a, error);
    if (path->is_pref) {
      if (!write_pref(engine::prefs(), path->pref_key, it.value(), &error))
        return bad_action(a, engine::quote_text(it.key()) + ": " + error);
      continue;
    }
    MemberTarget t = find_member(world, *path, &error);
    if (!t.field) return bad_action(a, t.component && t.op ? path->member + " is an operation, not a field" : error);
    try {
      // References are resolved from the object that owns the field, so the resolver is built anew
      // for each member.
      ImmediateRefs refs(world, t.component->object());
      t.field->write(*t.component, it.value(), refs);
    } catch (const engine::DataError& e) {
      return bad_action(a, engine::quote_text(it.key()) + ": " + engine::quote_text(e.what()));
    }
  }
  return {};
}

// Gathers every mismatch into one message instead of stopping at the first. A member that cannot
// be read ends the check at once as bad data, and the differences found so far are dropped.
RunResult run_expect(World& world, const Action& a) {
  std::string differences;
  for (auto it = a.body.begin(); it != a.body.end(); ++it) {
    std::string error;
    std::optional<json> actual = read_member(world, it.key(), &error);
    if (!actual) return bad_action(a, error);
    if (!json_matches(*actual, it.value()))
      differences += "\n  " + engine::quote_text(it.key()) + ": expected " + engine::quote_json(it.value()) + ", got " +
                     engine::quote_json(*actual);
  }
  if (differences.empty()) return {};
  return {RunResult::Status::ExpectationFailed,
          "action " + std::to_string(a.number) + " (expect) failed:" + differences};
}

}  // namespace

bool json_matches(const json& actual, const json& expected) {
  if (expected.is_number() && actual.is_number()) {
    double e = expected.get<double>(), v = actual.get<double>();
    // The tolerance is relative, with a floor for small values: an expected 75 accepts a
    // difference up to 0.0075, while an expected 0 or 0.5 accepts 0.0001.
    return std::fabs(e - v) <= 1e-4 * std::max(1.0, std::fabs(e));
  }
  if (expected.is_array() && actual.is_array()) {
    if (expected.size() != actual.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i) {
      if (!json_matches(actual[i], expected[i])) return false;
    }
    return true;
  }
  if (expected.is_object() && actual.is_object()) {
    // Walks the expected members only, so extra members of `actual` go unnoticed and an empty
    // expected object matches any object.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      if (!actual.contains(it.key()) || !json_matches(actual[it.key()], it.value())) return false;
    }
    return true;
  }
  // Strings, booleans, nulls and values of differing kinds need exact equality; the string "1"
  // does not match the number 1.
  return actual == expected;
}

int exit_code(const RunResult& result) {
  switch (result.status) {
    case RunResult::Status::Done: return 0;
    case RunResult::Status::ExpectationFailed: return 1;
    case RunResult::Status::BadData: return 2;
  }
  // Reached only by a status outside the enum, which counts as bad data.
  return 2;
}

RunResult bad_action(const Action& a, const std::string& what) {
  return {RunResult::Status::BadData, "action " + std::to_string(a.number) + " (" + action_name(a.kind) + "): " + what};
}

RunResult run_instant(World& world, const Action& a) {
  switch (a.kind) {
    case Action::Kind::Call: return run_call(world, a);
    case Action::Kind::Set: return run_set(world, a);
    case Action::Kind::Expect: return run_expect(world, a);
    case Action::Kind::Key:
      // A key with no button for it now does nothing, as on the keyboard.
      press_key(world, a.body.get<std::string>());
      return {};
    // Advance, press, drag and pointer end up here; ScriptPlayer::start handles those itself and
    // never passes them on.
    default: return bad_action(a, "takes time; the script player runs it");
  }
}

}  // namespace driver
