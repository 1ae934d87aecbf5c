#pragma once
// The JSON value type, declared only: enough for a signature or a reference. A file that reads, builds
// or looks into JSON includes <nlohmann/json.hpp> itself.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

}  // namespace engine
