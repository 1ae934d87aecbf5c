#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string float_text(float value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  return float_text_printf(value);
#endif
}

namespace {

// The first of `precision` 0, 1, ... whose text reads back as `value`.
std::string fewest_digits(float value, const char* format, int first_precision) {
  char buffer[64];
  for (int precision = first_precision; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

}  // namespace

std::string float_text_printf(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  // Like to_chars: the shorter of plain and exponent form, plain when they tie, so 80 is not 8e+01.
  std::string exponent = fewest_digits(value, "%.*g", 1);
  if (exponent.find('e') == std::string::npos) return exponent;
  std::string plain = fewest_digits(value, "%.*f", 0);
  return plain.size() <= exponent.size() ? plain : exponent;
}

std::string whole_text(float value) {
  if (!std::isfinite(value)) return float_text(value);
  double whole = std::trunc(static_cast<double>(value)) + 0.0;  // + 0.0 turns -0 into 0
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

}  // namespace engine
