#include "progress/usable_values.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace progress {

namespace {

using engine::ValueKind;

// A battle that starts at no health is lost before it begins.
constexpr std::string_view kBaseHealthKey = "hp";

const char* kind_words(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return "a whole number";
    case ValueKind::Float: return "a number";
    case ValueKind::String: return "a string";
  }
  return "";
}

std::string shown(int value) { return std::to_string(value); }

// Six significant digits, as a stream writes it; without a stream, whose locale code the browser
// would have to download.
std::string shown(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string shown(const std::string& value) { return "\"" + value + "\""; }

std::optional<ValueKind> stored_kind(const engine::PreferenceStore& store, const std::string& key) {
  for (const auto& entry : store.entries()) {
    if (entry.key == key) return entry.kind;
  }
  return std::nullopt;
}

std::string topic(const std::string& key) { return "value " + key; }

// `fault` says what is wrong with a value of the right kind.
void note_unusable(const engine::PreferenceStore& store, const std::string& key, ValueKind kind,
                   const std::string& fault, const std::string& in_use) {
  if (store.notices().noted(topic(key))) return;
  std::optional<ValueKind> stored = stored_kind(store, key);
  std::string what = fault;
  if (stored && *stored != kind) what = std::string(kind_words(*stored)) + " where the game keeps " + kind_words(kind);
  store.notices().note(topic(key), "The stored " + key + " is " + what + "; the game goes on with " + in_use +
                                       " and leaves the stored value as it is.");
}

}  // namespace

std::optional<int> usable_int(const engine::PreferenceStore& store, const std::string& key, int in_use) {
  if (!store.has_key(key)) return std::nullopt;
  // Two fallbacks tell an unusable value from a stored one that equals the first.
  int value = store.get_int(key, INT_MIN);
  if (value != INT_MIN) return value;
  if (store.get_int(key, INT_MAX) == INT_MIN) return INT_MIN;
  note_unusable(store, key, ValueKind::Int, "not a whole number the game can hold", shown(in_use));
  return std::nullopt;
}

std::optional<float> usable_float(const engine::PreferenceStore& store, const std::string& key, float in_use) {
  if (!store.has_key(key)) return std::nullopt;
  // A store never answers a NaN of its own.
  float value = store.get_float(key, NAN);
  if (std::isnan(value)) {
    note_unusable(store, key, ValueKind::Float, "not a finite number", shown(in_use));
    return std::nullopt;
  }
  if (key == kBaseHealthKey && value <= 0) {
    note_unusable(store, key, ValueKind::Float, shown(value) + ", at or below 0", shown(in_use));
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> usable_string(const engine::PreferenceStore& store, const std::string& key,
                                         const std::string& in_use) {
  if (!store.has_key(key)) return std::nullopt;
  const std::string first = "\x01", second = "\x02";
  std::string value = store.get_string(key, first);
  if (value != first) return value;
  if (store.get_string(key, second) == first) return first;
  note_unusable(store, key, ValueKind::String, "not a string the game can read", shown(in_use));
  return std::nullopt;
}

}  // namespace progress
