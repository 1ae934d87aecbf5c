/*
 * Turns seconds into clock text, settling the inputs that have no minutes before any arithmetic.
 */
#include "social/clock_text.h"

#include <cmath>
#include <cstdio>

namespace social {

std::string clock_text(float seconds) {
  // Written as a negation so that NaN, which fails every comparison, lands here too.
  if (!(seconds > 0)) return "00:00";
  if (std::isinf(seconds)) return "--:--";
  double whole = seconds;
  double minutes = std::floor(whole / 60);
  // Without floor, the format would round 59.9 up to 60.
  double rest = std::floor(std::fmod(whole, 60.0));
  char text[64];
  std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, rest);
  return text;
}

}  // namespace social
