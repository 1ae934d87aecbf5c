#include "battle/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace battle {

std::string float_text(float value) {
  char buffer[32];
#if defined(__cpp_lib_to_chars)
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  // The browser's C++ library has no floating-point to_chars: the fewest digits that read back the same.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value || !std::isfinite(value)) break;
  }
  return buffer;
#endif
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
