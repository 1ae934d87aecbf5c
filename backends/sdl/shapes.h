#pragma once
// Outlines of round shapes as point paths, fine enough that their edges look smooth at their size.
#include <vector>

#include "engine/core/math.h"

namespace hb {

// Segments for a full circle of `radius` pixels: about one every three pixels of rim.
int circle_segments(float radius);

void circle_path(engine::Vec2 centre, float radius, std::vector<engine::Vec2>& out);
// `left`, `top`, `width`, `height` in window pixels; the radius is clamped to half the shorter side.
void rounded_rect_path(float left, float top, float width, float height, float radius, std::vector<engine::Vec2>& out);

// `points` (a convex or star-shaped closed path) moved `distance` pixels outward along each corner's
// bisector, inward for a negative distance; corners sharper than a right angle move at most twice it.
void offset_path(const std::vector<engine::Vec2>& points, float distance, std::vector<engine::Vec2>& out);

}  // namespace hb
