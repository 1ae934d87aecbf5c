#include "pointer_driver.h"

namespace sim {

// Pointer input arrives with the input system; until then these actions are refused clearly.
bool press_object(platform::World&, platform::GameObject&, std::string* error) {
  *error = "pointer input is not available in this build";
  return false;
}

bool drag_object(platform::World&, platform::GameObject&, platform::GameObject&, std::string* error) {
  *error = "pointer input is not available in this build";
  return false;
}

bool pointer_event(platform::World&, const std::string&, float, float, std::string* error) {
  *error = "pointer input is not available in this build";
  return false;
}

}  // namespace sim
