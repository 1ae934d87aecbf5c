#pragma once
// What a member path names, read now: the sim's expectations and the page's probe ask alike.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace driver {

// "prefs.KEY": the stored value, else the default of a key the game knows, else null.
// "/Object#type.field", "#type@3.field": the field as JSON.
// Nothing, with `*error` saying why, for a path that does not parse, names nothing, or names an operation.
std::optional<nlohmann::json> read_member(engine::World& world, const std::string& text, std::string* error);

}  // namespace driver
