/*
 * Does the rectangle arithmetic of clipping. Rectangles are compared by their low and high corners
 * and turned back into a corner and a size. outside_of relies on intersect_clips, and both keep
 * rectangles of zero width out of what they compute, since such a rectangle would read as
 * unclipped.
 */
#include "engine/draw/draw_list_clipping.h"

#include <algorithm>

namespace engine {

std::optional<ScreenRect> intersect_clips(const ScreenRect& a, const ScreenRect& b) {
  // An unlimited clip leaves the other as the answer; if both are unlimited, so is the result.
  if (!clips(a)) return b;
  if (!clips(b)) return a;
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch do not overlap.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

std::vector<ScreenRect> outside_of(const ScreenRect& outer, const ScreenRect& hole) {
  // Cutting the hole to `outer` first keeps the strips inside it. For a 10 by 10 outer at the
  // origin and a 4 by 4 hole at (2, 3), they are 10x3 below, 10x3 above, 2x4 left and 4x4 right.
  std::optional<ScreenRect> cut = intersect_clips(outer, hole);
  if (!cut) return {outer};
  float ox1 = outer.x + outer.width, oy1 = outer.y + outer.height;
  float hx1 = cut->x + cut->width, hy1 = cut->y + cut->height;
  std::vector<ScreenRect> parts;
  auto keep = [&](ScreenRect r) {
    // A hole flush with an edge leaves an empty strip there, which is dropped.
    if (r.width > 0 && r.height > 0) parts.push_back(r);
  };
  keep({outer.x, outer.y, outer.width, cut->y - outer.y});  // below
  keep({outer.x, hy1, outer.width, oy1 - hy1});             // above
  keep({outer.x, cut->y, cut->x - outer.x, cut->height});   // left
  keep({hx1, cut->y, ox1 - hx1, cut->height});              // right
  return parts;
}

// Points on any of the four edges count as inside.
bool rect_contains(const ScreenRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

std::optional<ScreenRect> command_bounds(const DrawCommand& c) {
  using Kind = DrawCommand::Kind;
  switch (c.kind) {
    case Kind::RoundedRect:
    case Kind::RoundedRectOutline:
    case Kind::Icon: return c.rect;
    case Kind::Circle:
    case Kind::CircleOutline:
      return ScreenRect{c.center.x - c.radius, c.center.y - c.radius, 2 * c.radius, 2 * c.radius};
    case Kind::Polygon:
    case Kind::PolygonOutline:
    case Kind::Line: {
      if (c.points.empty()) return std::nullopt;
      // Both corners start at the first point, not at zero, which would pull the origin into the
      // box.
      Vec2 lo = c.points[0], hi = c.points[0];
      for (Vec2 p : c.points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
      return ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    case Kind::Text: break;
  }
  return std::nullopt;
}

}  // namespace engine
