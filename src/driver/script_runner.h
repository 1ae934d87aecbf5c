#pragma once
// The actions that take no time: call, set, expect and key. The script player runs them between frames.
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

// What every frontend exits with after a script: 0 done, 1 an expectation failed, 2 bad data.
int exit_code(const RunResult& result);

// "action 3 (drag): `what`", as bad data.
RunResult bad_action(const Action& action, const std::string& what);

// Runs an action of a kind that takes no time.
RunResult run_instant(engine::World& world, const Action& action);

// True when `actual` matches `expected`: numbers within a small tolerance, lists element by element,
// objects on the members that `expected` names.
bool json_matches(const nlohmann::json& actual, const nlohmann::json& expected);

}  // namespace driver
