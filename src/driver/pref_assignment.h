#pragma once
// "--set KEY=VALUE": level=3 an int, hp=80.5 a float, playername="Ann" a string.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace driver {

struct PrefAssignment {
  std::string key;
  std::variant<int, float, std::string> value;
};

// Parses one assignment; nullopt with `*error` saying what is wrong.
std::optional<PrefAssignment> parse_pref_assignment(const std::string& text, std::string* error);

void write_assignment(engine::PreferenceStore& store, const PrefAssignment& assignment);
// Parses and writes each in turn; false with `*error` at the first that does not parse.
bool apply_pref_assignments(engine::PreferenceStore& store, const std::vector<std::string>& texts,
                            std::string* error);

}  // namespace driver
