/*
 * Checks preference values that come from outside and writes them to a store. Text is split and
 * read as JSON, a script's value arrives as JSON already, and both end in checked(), which looks
 * up the key and lets its kind decide. What passes becomes a PrefAssignment, whose variant type
 * later picks the store's setter.
 */
#include "driver/pref_assignment.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/core/json_reading.h"
#include "engine/core/quoting.h"
#include "engine/store/preference_store.h"

namespace driver {

using engine::ValueKind;
using nlohmann::json;

namespace {

// A --set value is one JSON scalar; a little room is left so that "[1]" is told as the wrong kind.
constexpr std::size_t kValueDepth = 8;

// The first half of a refusal; checked() adds ", not " and the value as it was given.
std::string kind_rule(const game::KnownKey& key) {
  switch (key.kind) {
    case ValueKind::Int: return "the int key " + key.name + " takes a whole number from -2147483648 to 2147483647";
    case ValueKind::Float: return "the float key " + key.name + " takes a finite number, whole or decimal";
    case ValueKind::String: return "the string key " + key.name + " takes a \"quoted string\" with JSON escapes";
  }
  return key.name;
}

// Compared as doubles: a number past 2^63 arrives unsigned and would wrap as a long long.
bool fits_int(const json& v) {
  // A decimal is no integer here even when it is whole: 10 passes, 10.0 does not. A double holds
  // each 32-bit integer exactly, so the bounds are sharp.
  return v.is_number_integer() && v.get<double>() >= INT_MIN && v.get<double>() <= INT_MAX;
}

// 1e39 is finite as a double but past FLT_MAX, so it is refused before the narrowing to float.
bool fits_float(const json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= FLT_MAX;
}

// The key is looked up before the value is judged, so an unknown key is reported first whatever
// the value is. `shown` is the value as the message quotes it.
std::optional<PrefAssignment> checked(const std::string& key, const json& value, const std::string& shown,
                                      std::string* error) {
  const game::KnownKey* known = find_known_key(key);
  if (!known) {
    *error = "the game knows no preference key \"" + engine::quote_text(key) + "\"";
    return std::nullopt;
  }
  switch (known->kind) {
    case ValueKind::Int:
      if (fits_int(value)) return PrefAssignment{key, value.get<int>()};
      break;
    case ValueKind::Float:
      if (fits_float(value)) return PrefAssignment{key, value.get<float>()};
      break;
    case ValueKind::String:
      if (value.is_string()) return PrefAssignment{key, value.get<std::string>()};
      break;
  }
  *error = kind_rule(*known) + ", not " + shown;
  return std::nullopt;
}

bool json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// The pointer is to an entry of the game's own list, not a copy; null means an unknown key.
const game::KnownKey* find_known_key(const std::string& name) {
  for (const game::KnownKey& k : game::known_keys()) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

std::optional<PrefAssignment> pref_from_json(const std::string& key, const json& value, std::string* error) {
  return checked(key, value, engine::quote_json(value), error);
}

std::optional<PrefAssignment> parse_pref_assignment(const std::string& text, std::string* error) {
  // Split at the first '=', so playername="a=b" gives the key playername and the value "a=b", with
  // the second '=' kept.
  size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    *error = "expected KEY=VALUE, got '" + engine::quote_text(text) + "'";
    return std::nullopt;
  }
  const std::string key = text.substr(0, eq);
  const std::string value = text.substr(eq + 1);
  const std::string shown = "'" + engine::quote_text(value) + "'";
  engine::JsonProblem problem;
  std::optional<json> parsed;
  // JSON permits white space around a value, so it is ruled out before parsing: "gem= 10" is
  // refused. An empty value is not parsed either, and both reach checked() as a discarded value,
  // which fits no kind.
  if (!value.empty() && !json_space(value.front()) && !json_space(value.back()))
    parsed = engine::read_json(value, kValueDepth, &problem);
  // Not JSON at all: the same message as a value of the wrong kind, after the key is known.
  return checked(key, parsed.value_or(json::value_t::discarded), shown, error);
}

// The variant holds one type at a time, so just one of these writes. hp=80 was already made a
// float by checked() and goes to set_float.
void write_assignment(engine::PreferenceStore& store, const PrefAssignment& a) {
  if (auto* i = std::get_if<int>(&a.value)) store.set_int(a.key, *i);
  if (auto* f = std::get_if<float>(&a.value)) store.set_float(a.key, *f);
  if (auto* t = std::get_if<std::string>(&a.value)) store.set_string(a.key, *t);
}

// Each assignment is written before the next is parsed, so those ahead of a bad one stay in the
// store.
bool apply_pref_assignments(engine::PreferenceStore& store, const std::vector<std::string>& texts, std::string* error) {
  for (const std::string& text : texts) {
    std::string why;
    auto assignment = parse_pref_assignment(text, &why);
    if (!assignment) {
      *error = "--set " + engine::quote_text(text) + ": " + why;
      return false;
    }
    write_assignment(store, *assignment);
  }
  return true;
}

}  // namespace driver
