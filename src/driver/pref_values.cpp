#include "driver/pref_values.h"

#include <cmath>
#include <climits>

#include "engine/store/preference_store.h"
#include "progress/known_keys.h"

namespace driver {

using nlohmann::json;
using engine::ValueKind;

namespace {

const progress::KnownKey* known(const std::string& key) {
  for (const progress::KnownKey& k : progress::known_keys()) {
    if (k.name == key) return &k;
  }
  return nullptr;
}

json to_json(const progress::KeyValue& v) {
  return std::visit([](const auto& x) { return json(x); }, v);
}

json stored(const engine::PreferenceStore& store, const std::string& key, ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return store.get_int(key);
    case ValueKind::Float: return store.get_float(key);
    case ValueKind::String: return store.get_string(key);
  }
  return nullptr;
}

}  // namespace

json read_pref(const engine::PreferenceStore& store, const std::string& key) {
  if (const progress::KnownKey* k = known(key)) return to_json(progress::value_or_default(store, *k));
  for (const auto& e : store.entries()) {
    if (e.key == key) return stored(store, key, e.kind);
  }
  return nullptr;
}

bool write_pref(engine::PreferenceStore& store, const std::string& key, const json& value, std::string* error) {
  const progress::KnownKey* k = known(key);
  ValueKind kind = k ? k->kind
                     : value.is_string() ? ValueKind::String
                     : value.is_number_integer() ? ValueKind::Int : ValueKind::Float;
  switch (kind) {
    case ValueKind::Int:
      // Compared as a double: a number past 2^63 arrives unsigned and would wrap as a long long.
      if (!value.is_number_integer() || value.get<double>() < INT_MIN || value.get<double>() > INT_MAX) {
        *error = "expected a whole number, got " + value.dump(-1, ' ', false, json::error_handler_t::replace);
        return false;
      }
      store.set_int(key, value.get<int>());
      return true;
    case ValueKind::Float:
      if (!value.is_number() || !std::isfinite(value.get<double>()) || std::fabs(value.get<double>()) > 3.4e38) {
        *error = "expected a number, got " + value.dump(-1, ' ', false, json::error_handler_t::replace);
        return false;
      }
      store.set_float(key, value.get<float>());
      return true;
    case ValueKind::String:
      if (!value.is_string()) {
        *error = "expected a string, got " + value.dump(-1, ' ', false, json::error_handler_t::replace);
        return false;
      }
      store.set_string(key, value.get<std::string>());
      return true;
  }
  return false;
}

json dump_prefs(const engine::PreferenceStore& store) {
  json out = json::object();
  for (const progress::KnownKey& k : progress::known_keys()) out[k.name] = to_json(progress::value_or_default(store, k));
  for (const auto& e : store.entries()) {
    if (!out.contains(e.key)) out[e.key] = stored(store, e.key, e.kind);
  }
  return out;
}

}  // namespace driver
