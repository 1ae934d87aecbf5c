#pragma once
// How numbers are written on screen: the same text on every platform.
#include <string>

namespace engine {

// The shortest text that reads back as the same float: 75 for 75.0, 73.95 for 75 - 3 x 0.35.
std::string float_text(float value);
// The same through printf, for C++ libraries without floating-point to_chars (the browser's).
std::string float_text_printf(float value);
// Truncated toward zero: 73 for 73.95, 0 for -0.05.
std::string whole_text(float value);

}  // namespace engine
