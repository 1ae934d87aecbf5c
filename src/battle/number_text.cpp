#include "battle/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace battle {

std::string float_text(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Through double, so that a huge or non-finite value cannot overflow an int.
std::string whole_text(float value) {
  if (!std::isfinite(value)) return float_text(value);
  double whole = std::trunc(static_cast<double>(value)) + 0.0;  // + 0.0 turns -0 into 0
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

}  // namespace battle
