#pragma once
// Runs a script's actions against a running world.
#include <string>

#include "driver/script.h"

namespace engine {
class World;
}

namespace driver {

struct RunResult {
  enum class Status { Done, ExpectationFailed, BadData } status = Status::Done;
  std::string message;
};

RunResult run_actions(engine::World& world, const Script& script);
RunResult run_action(engine::World& world, const Action& action);

// True when `actual` matches `expected`: numbers within a small tolerance, lists element by element,
// objects on the members that `expected` names.
bool json_matches(const nlohmann::json& actual, const nlohmann::json& expected);

}  // namespace driver
