#pragma once
// Preference values from outside: "--set KEY=VALUE" and a script's {"set": {"prefs.KEY": VALUE}} take
// the same values by the same rules. The key must be one the game knows, and its kind decides:
//   an int key     a whole number in 32 bits:         gem=10, gem=-3
//   a float key    a finite number, whole or decimal: hp=80.5, hp=80, hp=1.5e2
//   a string key   a quoted JSON string:              playername="Ann", playername="A \"B\"\n"
// A --set value is JSON text, with nothing before or after it.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/preference_keys.h"

namespace engine {
class PreferenceStore;
}

namespace driver {

struct PrefAssignment {
  std::string key;
  std::variant<int, float, std::string> value;
};

const game::KnownKey* find_known_key(const std::string& name);

// The value `key` takes from `value`; nullopt with `*error` naming the key, its kind and the value.
std::optional<PrefAssignment> pref_from_json(const std::string& key, const nlohmann::json& value, std::string* error);
// "KEY=VALUE" by the same rules.
std::optional<PrefAssignment> parse_pref_assignment(const std::string& text, std::string* error);

void write_assignment(engine::PreferenceStore& store, const PrefAssignment& assignment);
// Parses and writes each in turn; false with `*error` at the first that does not parse.
bool apply_pref_assignments(engine::PreferenceStore& store, const std::vector<std::string>& texts, std::string* error);

}  // namespace driver
