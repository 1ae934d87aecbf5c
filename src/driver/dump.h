#pragma once
// The sim's closing report: one JSON object with a member per --dump argument.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace driver {

// Every reflected field of the components a query names, each entry with its object's "path" and "#type";
// "#tile@3" names the fourth alone. Null with `*error` for a query that does not parse or names nothing
// (no such object, no component of the type); an object without components gives an empty list.
nlohmann::json dump_components(engine::World& world, const std::string& query, std::string* error);
// The report, or nothing with `*error` at the first dump that does not parse or names nothing.
std::optional<nlohmann::json> build_dump(engine::World& world, const std::vector<std::string>& dumps,
                                         std::string* error);

}  // namespace driver
