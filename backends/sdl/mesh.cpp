/*
 * Builds triangle lists with soft edges for polygons, closed strokes and lines. prepare() cleans
 * the points into path_ and computes a direction for each in miters_; ring() then lays a copy of
 * the path at some offset, and join_rings() fills the band between two copies. A band between an
 * opaque and a transparent ring makes the fading edge. Vertices and indices pile up over several
 * shapes until clear(), while path_ and miters_ belong to the latest shape.
 */
#include "backends/sdl/mesh.h"

#include <algorithm>
#include <cmath>

namespace hb {

using engine::Vec2;

namespace {

constexpr float kFringe = 1.0f;
// Miters longer than this many half-widths are clipped, so sharp star tips do not spike.
constexpr float kMaxMiter = 2.0f;

// Vectors too short to have a direction give zero, which line() uses to recognise a line without
// length.
Vec2 normalized(Vec2 v) {
  float length = v.length();
  return length > 1e-6f ? v * (1.0f / length) : Vec2{};
}

// Shoelace sum, whose sign tells which way round the points run: (0,0), (1,0), (1,1), (0,1) gives
// +1, the reverse order -1.
float signed_area(std::span<const Vec2> points) {
  float twice_area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i];
    Vec2 b = points[(i + 1) % points.size()];
    twice_area += a.x * b.y - b.x * a.y;
  }
  return twice_area / 2;
}

SDL_Color transparent(SDL_Color color) { return {color.r, color.g, color.b, 0}; }

SDL_Color scaled_alpha(SDL_Color color, float factor) {
  return {color.r, color.g, color.b, static_cast<Uint8>(std::lround(color.a * std::clamp(factor, 0.0f, 1.0f)))};
}

}  // namespace

SDL_Color to_sdl(engine::Color color) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(engine::clamp01(v) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void Mesh::clear() {
  vertices_.clear();
  indices_.clear();
}

int Mesh::vertex(Vec2 p, SDL_Color color) {
  vertices_.push_back(SDL_Vertex{{p.x, p.y}, color, {0, 0}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::quad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

// The span returned views path_, so it holds only until the next call. Fewer than three remaining
// points get zero miters, and callers must check for that.
std::span<const Vec2> Mesh::prepare(std::span<const Vec2> points) {
  path_.clear();
  for (Vec2 p : points) {
    // One NaN or infinite point would spoil the area and the miters around it.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (path_.empty() || (p - path_.back()).length() > 1e-3f) path_.push_back(p);
  }
  while (path_.size() > 1 && (path_.front() - path_.back()).length() <= 1e-3f) path_.pop_back();

  miters_.assign(path_.size(), Vec2{});
  if (path_.size() < 3) return path_;
  // Turns the edge normals outward for either winding, so positive offsets grow the shape.
  float outward = signed_area(path_) >= 0 ? 1.0f : -1.0f;
  auto edge_normal = [&](Vec2 a, Vec2 b) {
    Vec2 d = normalized(b - a);
    return Vec2{d.y, -d.x} * outward;
  };
  size_t n = path_.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 before = edge_normal(path_[(i + n - 1) % n], path_[i]);
    Vec2 after = edge_normal(path_[i], path_[(i + 1) % n]);
    Vec2 mean = (before + after) * 0.5f;
    float length_squared = mean.x * mean.x + mean.y * mean.y;
    // Dividing the mean normal by its squared length moves both adjoining edges by exactly the
    // offset. At a right angle the squared length is 0.5, the stretch 2 and the miter 1.41 long.
    // The floor of 1/4 holds the miter to at most 2.
    float stretch = 1.0f / std::max(length_squared, 1.0f / (kMaxMiter * kMaxMiter));
    miters_[i] = mean * stretch;
  }
  return path_;
}

// Adds one vertex for each path point, in path order. join_rings() counts on this, so callers note
// the vertex count before each ring.
void Mesh::ring(float offset, SDL_Color color) {
  for (size_t i = 0; i < path_.size(); ++i) vertex(path_[i] + miters_[i] * offset, color);
}

void Mesh::join_rings(int inner_first, int outer_first, int count) {
  for (int i = 0; i < count; ++i) {
    int next = (i + 1) % count;
    quad(inner_first + i, outer_first + i, outer_first + next, inner_first + next);
  }
}

void Mesh::fill(std::span<const Vec2> points, SDL_Color color) {
  std::span<const Vec2> path = prepare(points);
  if (path.size() < 3 || color.a == 0) return;
  int count = static_cast<int>(path.size());

  // The hub is the mean of the points, and the fan of triangles spreads from it; it has to see
  // each edge from inside the shape.
  Vec2 centre{};
  for (Vec2 p : path) centre = centre + p;
  centre = centre * (1.0f / count);

  int hub = vertex(centre, color);
  int inner = static_cast<int>(vertices_.size());
  // The fringe runs from half a pixel inside the edge to half a pixel outside, so the colour is at
  // half strength on the edge itself.
  ring(-kFringe / 2, color);
  int outer = static_cast<int>(vertices_.size());
  ring(kFringe / 2, transparent(color));
  for (int i = 0; i < count; ++i) indices_.insert(indices_.end(), {hub, inner + i, inner + (i + 1) % count});
  join_rings(inner, outer, count);
}

void Mesh::stroke(std::span<const Vec2> points, float width, SDL_Color color) {
  std::span<const Vec2> path = prepare(points);
  if (path.size() < 3 || color.a == 0 || !(width > 0)) return;
  int count = static_cast<int>(path.size());

  // Thinner than a pixel: a one-pixel stroke, fainter.
  SDL_Color core = width < kFringe ? scaled_alpha(color, width / kFringe) : color;
  // Width 3 gives 1, with rings at 2, 1, -1 and -2: the fade is half way at 1.5, which is half the
  // width. Width 0.5 gives 0, so the two core rings coincide and the fainter colour alone shows
  // the thinness.
  float half_core = std::max(0.0f, (width - kFringe) / 2);

  int outer_fringe = static_cast<int>(vertices_.size());
  ring(half_core + kFringe, transparent(color));
  int outer_core = static_cast<int>(vertices_.size());
  ring(half_core, core);
  int inner_core = static_cast<int>(vertices_.size());
  ring(-half_core, core);
  int inner_fringe = static_cast<int>(vertices_.size());
  ring(-half_core - kFringe, transparent(color));

  join_rings(outer_core, outer_fringe, count);
  join_rings(inner_core, outer_core, count);
  join_rings(inner_fringe, inner_core, count);
}

void Mesh::line(Vec2 a, Vec2 b, float width, SDL_Color color) {
  Vec2 along = normalized(b - a);
  if (along == Vec2{} || !(width > 0)) return;
  SDL_Color shade = width < kFringe ? scaled_alpha(color, width / kFringe) : color;
  // The fill's fringe straddles the edge, so the rectangle is the line's full width.
  float half = std::max(width, kFringe) / 2;
  // Perpendicular to the line and half its width long: from (0,0) to (10,0) with width 4 it is (0,
  // 2), and the corners lie at y 2 and -2.
  Vec2 across{-along.y * half, along.x * half};
  Vec2 corners[] = {a + across, b + across, b - across, a - across};
  fill(corners, shade);
}

}  // namespace hb
