#pragma once
// The corners of a flat-top hexagon, for board cells and hex-shaped images alike.
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Counter-clockwise from the corner on the +x side, at the given circumradius.
std::vector<Vec2> hex_points(Vec2 center, float radius);

}  // namespace engine
