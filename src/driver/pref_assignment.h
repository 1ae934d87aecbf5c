#pragma once
// "--set KEY=VALUE": level=3 an int, hp=80.5 a float, playername="Ann" a string.
#include <optional>
#include <string>
#include <variant>

namespace driver {

struct PrefAssignment {
  std::string key;
  std::variant<int, float, std::string> value;
};

// Parses one assignment; nullopt with `*error` saying what is wrong.
std::optional<PrefAssignment> parse_pref_assignment(const std::string& text, std::string* error);

}  // namespace driver
