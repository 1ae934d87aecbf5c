/*
 * Builds triangles whose edges fade out through vertex alpha, for filled shapes and blurred
 * shadows. Each shape first has its path cleaned and its centre, corner normals and inradius
 * worked out; then rings of the path are laid at different offsets and stitched together around a
 * fan from the centre. The fan needs a path whose whole outline is visible from that centre.
 * Shapes add to the same vertices and indices until these are cleared.
 */
#include "backends/sdl/soft_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hb {

using engine::Vec2;

namespace {

constexpr float kFringe = 1.0f;

Vec2 normalized(Vec2 v) {
  const float length = v.length();
  return length > 1e-6f ? v * (1.0f / length) : Vec2{};
}

// The difference is taken as int and may be negative: from 200 to 100 at 0.25 gives 175.
Uint8 mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length_squared = ab.x * ab.x + ab.y * ab.y;
  const float t =
      length_squared > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / length_squared, 0.0f, 1.0f) : 0;
  return (p - (a + ab * t)).length();
}

}  // namespace

SDL_Color VerticalGradient::at(float y) const {
  const float span = bottom_y - top_y;
  // A gradient without height uses the top colour throughout. From 10 to 30, y = 15 lies at 0.25,
  // and beyond the ends the end colours hold.
  const float t = std::abs(span) > 1e-6f ? std::clamp((y - top_y) / span, 0.0f, 1.0f) : 0.0f;
  return {mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), mix(top.a, bottom.a, t)};
}

void SoftMesh::clear() {
  vertices_.clear();
  indices_.clear();
}

bool SoftMesh::prepare(std::span<const Vec2> points) {
  path_.clear();
  for (Vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Points closer than 0.001 to the last kept one are dropped, as an edge of no length has no
    // normal.
    if (path_.empty() || (p - path_.back()).length() > 1e-3f) path_.push_back(p);
  }
  while (path_.size() > 1 && (path_.front() - path_.back()).length() <= 1e-3f) path_.pop_back();
  const std::size_t n = path_.size();
  if (n < 3) return false;

  float twice_area = 0;
  centre_ = {};
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = path_[i], b = path_[(i + 1) % n];
    twice_area += a.x * b.y - b.x * a.y;
    centre_ = centre_ + a;
  }
  centre_ = centre_ * (1.0f / static_cast<float>(n));
  // The sign of the area tells the winding, so the normals point outward for paths in either
  // direction.
  const float outward = twice_area >= 0 ? 1.0f : -1.0f;
  auto edge_normal = [&](Vec2 a, Vec2 b) {
    const Vec2 d = normalized(b - a);
    return Vec2{d.y, -d.x} * outward;
  };
  normals_.assign(n, Vec2{});
  inradius_ = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 before = edge_normal(path_[(i + n - 1) % n], path_[i]);
    const Vec2 after = edge_normal(path_[i], path_[(i + 1) % n]);
    const Vec2 mean = (before + after) * 0.5f;
    // Miters stretch to keep the offset edges parallel, but no more than twice, at sharp corners.
    const float length_squared = std::max(mean.x * mean.x + mean.y * mean.y, 0.25f);
    // Dividing by the squared length makes the miter: normals (1, 0) and (0, 1) average to (0.5,
    // 0.5), squared length 0.5, and give (1, 1). The floor of 0.25 limits the result to length 2.
    normals_[i] = mean * (1.0f / length_squared);
    inradius_ = std::min(inradius_, distance_to_segment(centre_, path_[i], path_[(i + 1) % n]));
  }
  return true;
}

int SoftMesh::ring(float offset, float fraction_of_alpha, const VerticalGradient& colors) {
  const int first = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < path_.size(); ++i) {
    const Vec2 p = path_[i] + normals_[i] * offset;
    // The colour is taken at the moved point, so the gradient stays continuous across the fringe.
    SDL_Color color = colors.at(p.y);
    color.a = static_cast<Uint8>(std::lround(color.a * std::clamp(fraction_of_alpha, 0.0f, 1.0f)));
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, color, {0, 0}});
  }
  return first;
}

// Each side of the path becomes two triangles between the rings. Both rings must come from the
// same prepared path, so that equal positions match.
void SoftMesh::join(int inner, int outer) {
  const int count = static_cast<int>(path_.size());
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    indices_.insert(indices_.end(), {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
  }
}

void SoftMesh::fill_gradient(std::span<const Vec2> points, const VerticalGradient& gradient) {
  if (!prepare(points) || (gradient.top.a == 0 && gradient.bottom.a == 0)) return;
  const int hub = static_cast<int>(vertices_.size());
  vertices_.push_back(SDL_Vertex{{centre_.x, centre_.y}, gradient.at(centre_.y), {0, 0}});
  // The edge fades across one pixel centred on the path, from solid half a pixel inside to clear
  // half a pixel outside.
  const int inner = ring(-kFringe / 2, 1.0f, gradient);
  const int outer = ring(kFringe / 2, 0.0f, gradient);
  const int count = static_cast<int>(path_.size());
  for (int i = 0; i < count; ++i) indices_.insert(indices_.end(), {hub, inner + i, inner + (i + 1) % count});
  join(inner, outer);
}

void SoftMesh::shadow(std::span<const Vec2> points, float blur, SDL_Color color) {
  if (!prepare(points) || color.a == 0) return;
  // The fade is at least one pixel wide. With blur 10 and inradius 4, half is 5 and the inner
  // reach 3.2, so the rings lie at -3.2, 0, 2.5 and 5.
  const float half = std::max(blur, kFringe) / 2;
  // A small shape keeps some solid middle: the fade may not reach past most of its inradius.
  const float inside = std::min(half, inradius_ * 0.8f);
  // Both ends have the same colour, so the rings differ in alpha only.
  const VerticalGradient flat{color, color, 0, 1};
  const int hub = static_cast<int>(vertices_.size());
  vertices_.push_back(SDL_Vertex{{centre_.x, centre_.y}, color, {0, 0}});
  // Four rings fall off like a blurred edge: steep in the middle, gentle at both ends.
  const int solid = ring(-inside, 1.0f, flat);
  const int middle = ring(0.0f, 0.5f, flat);
  const int tail = ring(half * 0.5f, 0.15f, flat);
  const int clear = ring(half, 0.0f, flat);
  const int count = static_cast<int>(path_.size());
  for (int i = 0; i < count; ++i) indices_.insert(indices_.end(), {hub, solid + i, solid + (i + 1) % count});
  join(solid, middle);
  join(middle, tail);
  join(tail, clear);
}

}  // namespace hb
