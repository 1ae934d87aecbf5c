/*
 * Builds closed paths in window pixels for circles and rounded rectangles, and moves existing
 * paths outward or inward. Circles and rounded corners take their point count from the same rule,
 * so both look equally smooth. The path functions replace the contents of `out` and do not repeat
 * the first point at the end.
 */
#include "backends/sdl/shapes.h"

#include <algorithm>
#include <cmath>

namespace hb {

using engine::Vec2;

int circle_segments(float radius) {
  if (!(radius > 0)) return 0;
  // Radius 30 has a rim of about 188.5 pixels and gets 63 segments; radius 2 would get 5 and is
  // raised to 12.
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
  // Both ends are included, so an arc has one point more than it has segments, and the straight
  // sides arise between neighbouring arcs.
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
  // A corner takes a quarter of the full circle's segments: radius 30 gives 63 / 4 = 15.
  int segments = std::max(2, circle_segments(radius) / 4);
  // Window y grows downward, so angle 0 -> pi/2 runs from the right side to the bottom.
  corner_arc({right - radius, bottom - radius}, radius, 0, segments, out);
  corner_arc({left + radius, bottom - radius}, radius, engine::kPi / 2, segments, out);
  corner_arc({left + radius, top + radius}, radius, engine::kPi, segments, out);
  corner_arc({right - radius, top + radius}, radius, 3 * engine::kPi / 2, segments, out);
}

namespace {
Vec2 unit(Vec2 v) {
  float length = v.length();
  // Coinciding points give a zero vector instead of a division by zero.
  return length > 1e-6f ? v * (1.0f / length) : Vec2{};
}
}  // namespace

// `out` must not be the same vector as `points`, as it is emptied before the points are read.
void offset_path(const std::vector<Vec2>& points, float distance, std::vector<Vec2>& out) {
  out.clear();
  const std::size_t n = points.size();
  if (n < 3) {
    out = points;
    return;
  }
  float twice_area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    twice_area += a.x * b.y - b.x * a.y;
  }
  // Outward is to the left of the walk for a clockwise path in window pixels (y down), to its right otherwise.
  const float side = twice_area >= 0 ? 1.0f : -1.0f;
  auto normal_of = [&](Vec2 a, Vec2 b) {
    Vec2 d = unit(b - a);
    return Vec2{d.y * side, -d.x * side};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
    const Vec2 before = normal_of(prev, here), after = normal_of(here, next);
    Vec2 bisector = unit(before + after);
    float cosine = bisector.x * after.x + bisector.y * after.y;
    // Dividing by the cosine keeps the sides parallel at the full distance: a right angle moved by
    // 10 shifts its corner about 14.1. Sharper corners are held at 20.
    float reach = cosine > 0.5f ? distance / cosine : 2 * distance;
    out.push_back(here + bisector * reach);
  }
}

}  // namespace hb
