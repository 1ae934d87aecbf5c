/*
 * Shows stored preferences as JSON and takes JSON back. Reading asks the game's known keys first,
 * for they have defaults, and then the store's own entries; writing passes through the checks of
 * pref_from_json.
 */
#include "driver/pref_values.h"

#include "driver/pref_assignment.h"
#include "engine/store/preference_store.h"
#include "game/preference_keys.h"

namespace driver {

using engine::ValueKind;
using nlohmann::json;

namespace {

json to_json(const game::KeyValue& v) {
  return std::visit([](const auto& x) { return json(x); }, v);
}

// The kind must be the one the entry was stored with, since it selects the getter.
json stored(const engine::PreferenceStore& store, const std::string& key, ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return store.get_int(key);
    case ValueKind::Float: return store.get_float(key);
    case ValueKind::String: return store.get_string(key);
  }
  return nullptr;
}

}  // namespace

// An unknown key has no default, so the entries are searched for it, and its stored kind says how
// to read it.
json read_pref(const engine::PreferenceStore& store, const std::string& key) {
  if (const game::KnownKey* k = find_known_key(key)) return to_json(game::value_or_default(store, *k));
  for (const auto& e : store.entries()) {
    if (e.key == key) return stored(store, key, e.kind);
  }
  return nullptr;
}

// On failure pref_from_json has already filled `*error`, and the store is left untouched.
bool write_pref(engine::PreferenceStore& store, const std::string& key, const json& value, std::string* error) {
  std::optional<PrefAssignment> assignment = pref_from_json(key, value, error);
  if (assignment) write_assignment(store, *assignment);
  return assignment.has_value();
}

json dump_prefs(const engine::PreferenceStore& store) {
  // Begun as an object, so that no keys at all gives {} and not null.
  json out = json::object();
  for (const game::KnownKey& k : game::known_keys()) out[k.name] = to_json(game::value_or_default(store, k));
  for (const auto& e : store.entries()) {
    // A known key that is also stored comes up again here; it keeps the value set above.
    if (!out.contains(e.key)) out[e.key] = stored(store, e.key, e.kind);
  }
  return out;
}

}  // namespace driver
