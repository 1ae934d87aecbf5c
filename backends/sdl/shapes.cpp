#include "backends/sdl/shapes.h"

#include <algorithm>
#include <cmath>

namespace hb {

using engine::Vec2;

int circle_segments(float radius) {
  if (!(radius > 0)) return 0;
  int segments = static_cast<int>(std::ceil(2 * engine::kPi * radius / 3.0f));
  return std::clamp(segments, 12, 256);
}

void circle_path(Vec2 centre, float radius, std::vector<Vec2>& out) {
  out.clear();
  int segments = circle_segments(radius);
  for (int i = 0; i < segments; ++i) {
    float angle = 2 * engine::kPi * i / segments;
    out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

namespace {
void corner_arc(Vec2 centre, float radius, float start_angle, int segments, std::vector<Vec2>& out) {
  for (int i = 0; i <= segments; ++i) {
    float angle = start_angle + (engine::kPi / 2) * i / segments;
    out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}
}  // namespace

void rounded_rect_path(float left, float top, float width, float height, float radius, std::vector<Vec2>& out) {
  out.clear();
  if (!(width > 0) || !(height > 0)) return;
  radius = std::clamp(radius, 0.0f, std::min(width, height) / 2);
  float right = left + width;
  float bottom = top + height;
  if (radius < 0.5f) {
    out = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    return;
  }
  int segments = std::max(2, circle_segments(radius) / 4);
  // Window y grows downward, so angle 0 -> pi/2 runs from the right side to the bottom.
  corner_arc({right - radius, bottom - radius}, radius, 0, segments, out);
  corner_arc({left + radius, bottom - radius}, radius, engine::kPi / 2, segments, out);
  corner_arc({left + radius, top + radius}, radius, engine::kPi, segments, out);
  corner_arc({right - radius, top + radius}, radius, 3 * engine::kPi / 2, segments, out);
}

}  // namespace hb
