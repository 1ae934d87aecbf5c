#pragma once
// Preference values as the sim shows and takes them: JSON numbers and strings.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class PreferenceStore;
}

namespace driver {

// The stored value, else the key's default if the game knows it, else null.
nlohmann::json read_pref(const engine::PreferenceStore& store, const std::string& key);
// Writes a key the game knows, by the rules of pref_assignment.h; false with `*error` for any other.
bool write_pref(engine::PreferenceStore& store, const std::string& key, const nlohmann::json& value,
                std::string* error);
// Every key the game knows with its value or default, then every other stored key.
nlohmann::json dump_prefs(const engine::PreferenceStore& store);

}  // namespace driver
