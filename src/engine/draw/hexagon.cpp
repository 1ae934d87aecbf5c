/*
 * Steps round a circle by 60 degrees from angle zero, so radius 2 about the origin starts at (2,
 * 0).
 */
#include "engine/draw/hexagon.h"

#include <cmath>

namespace engine {

std::vector<Vec2> hex_points(Vec2 center, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < 6; ++i) {
    float a = static_cast<float>(i) * kPi / 3.0f;
    points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  return points;
}

}  // namespace engine
