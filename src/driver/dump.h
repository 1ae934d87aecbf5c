#pragma once
// The sim's closing report: one JSON object with a member per --dump argument.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace driver {

// Every reflected field of the components a query names, each entry with its object's "path" and "#type".
nlohmann::json dump_components(engine::World& world, const std::string& query, std::string* error);
// nullptr-free: a query that names nothing gives an empty list; a query that does not parse gives an error.
std::optional<nlohmann::json> build_dump(engine::World& world, const std::vector<std::string>& dumps, std::string* error);

}  // namespace driver
