/*
 * Geometry tests on spheres and oriented boxes: world bounds, ray entry, sphere overlap and
 * contact during a step's motion. Points and directions are mostly turned into a box's own axes
 * first, where it spans -half to half, which needs those axes to be perpendicular and of unit
 * length. Shapes that just touch count as overlapping.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float component(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vec3 to_box_space(const WorldShape& box, Vec3 point) {
  Vec3 d = point - box.center;
  return {dot(d, box.axis[0]), dot(d, box.axis[1]), dot(d, box.axis[2])};
}

Vec3 to_box_direction(const WorldShape& box, Vec3 direction) {
  return {dot(direction, box.axis[0]), dot(direction, box.axis[1]), dot(direction, box.axis[2])};
}

// Squared distance from the point p0 + t * delta, t in [0, 1], to the box [-half, half], minimised
// exactly: between the moments the point crosses a face the squared distance is one quadratic.
float segment_box_distance_squared(Vec3 p0, Vec3 delta, Vec3 half) {
  // Room for the two ends plus two face crossings on each of three axes.
  float cuts[8];
  int n = 0;
  cuts[n++] = 0;
  cuts[n++] = 1;
  for (int i = 0; i < 3; ++i) {
    float d = component(delta, i);
    if (std::fabs(d) < 1e-12f) continue;
    float p = component(p0, i), h = component(half, i);
    for (float face : {-h, h}) {
      float t = (face - p) / d;
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  for (int i = 1; i < n; ++i) {  // at most eight: insertion sort
    for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
  }
  float best = kInfinity;
  for (int k = 0; k + 1 < n; ++k) {
    float t0 = cuts[k], t1 = cuts[k + 1];
    // No face is crossed within a piece, so its midpoint tells for the whole piece which side of
    // the box the point is on. With p0.x = -3, delta.x = 4, half.x = 1 and the other axes at 0,
    // the cuts are 0, 0.5 and 1; the first piece has offset -2, so a = 16, b = -16, c = 4, and the
    // minimum 0 lies at t = 0.5.
    float mid = 0.5f * (t0 + t1);
    double a = 0, b = 0, c = 0;  // a t^2 + b t + c on this piece
    for (int i = 0; i < 3; ++i) {
      float p = component(p0, i), d = component(delta, i), h = component(half, i);
      float x = p + d * mid;
      float offset;
      if (x < -h)
        offset = p + h;
      else if (x > h)
        offset = p - h;
      else
        continue;
      a += double(d) * d;
      b += 2.0 * offset * d;
      c += double(offset) * offset;
    }
    // A piece with no slope in its distance has a = 0, so any moment serves and the division is
    // avoided.
    double t = a > 1e-18 ? std::clamp(-b / (2 * a), double(t0), double(t1)) : t0;
    auto value = [&](double s) { return a * s * s + b * s + c; };
    best = std::min({best, float(value(t)), float(value(t0)), float(value(t1))});
  }
  // Cancellation in the quadratic can leave a tiny negative value.
  return std::max(best, 0.0f);
}

float segment_point_distance_squared(Vec3 p0, Vec3 delta, Vec3 point) {
  float len2 = delta.length_squared();
  // Without motion the segment is a single point, and t = 0 avoids dividing by zero.
  float t = len2 > 1e-18f ? std::clamp(dot(point - p0, delta) / len2, 0.0f, 1.0f) : 0.0f;
  return (p0 + delta * t - point).length_squared();
}

// Half the length of the box's projection on `axis`, scaled by the axis's own length.
float box_radius_along(const WorldShape& box, Vec3 axis) {
  return box.half.x * std::fabs(dot(box.axis[0], axis)) + box.half.y * std::fabs(dot(box.axis[1], axis)) +
         box.half.z * std::fabs(dot(box.axis[2], axis));
}

// Separating axes with motion: on every axis of the two boxes (face normals and edge crosses, the face
// normals of their Minkowski sum) the moment interval when the projections overlap; they touch during
// the step if the intervals have a common moment.
bool swept_boxes(const WorldShape& a, const WorldShape& b, Vec3 motion) {
  Vec3 axes[15];
  int n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
  for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Vec3 c = cross(a.axis[i], b.axis[j]);
      // Nearly parallel edges give a cross product too short to be a usable direction. The others
      // can stay unnormalised, since reach, s0 and v all scale with the axis.
      if (c.length_squared() > 1e-10f) axes[n++] = c;
    }
  // u = 0 is the end of the step (a where it is now), u = 1 its start (a moved back by `motion`).
  float lo = 0, hi = 1;
  Vec3 between = b.center - a.center;
  for (int k = 0; k < n; ++k) {
    Vec3 axis = axes[k];
    float reach = box_radius_along(a, axis) + box_radius_along(b, axis);
    float s0 = dot(between, axis);
    float v = dot(motion, axis);
    // The gap along this axis is the same throughout the step, so a gap here rules out contact at
    // every moment.
    if (std::fabs(v) < 1e-12f) {
      if (std::fabs(s0) > reach) return false;
      continue;
    }
    // The centers are s0 + u * v apart along the axis, and the projections overlap while that is
    // within reach. With reach 1, s0 = -2 and v = 4 this gives u from 0.25 to 0.75: apart at both
    // ends of the step, yet touching in between.
    float u0 = (-reach - s0) / v, u1 = (reach - s0) / v;
    if (u0 > u1) std::swap(u0, u1);
    lo = std::max(lo, u0);
    hi = std::min(hi, u1);
    if (lo > hi) return false;
  }
  return true;
}

}  // namespace

Aabb WorldShape::bounds() const {
  if (kind == ShapeKind::Sphere) {
    Vec3 r{radius, radius, radius};
    return {center - r, center + r};
  }
  Vec3 e;
  // Each box axis adds the absolute part of its half size that points along the world axis. A cube
  // of half size 1 turned 45 degrees about z reaches about 1.414 in x.
  e.x = std::fabs(axis[0].x) * half.x + std::fabs(axis[1].x) * half.y + std::fabs(axis[2].x) * half.z;
  e.y = std::fabs(axis[0].y) * half.x + std::fabs(axis[1].y) * half.y + std::fabs(axis[2].y) * half.z;
  e.z = std::fabs(axis[0].z) * half.x + std::fabs(axis[1].z) * half.y + std::fabs(axis[2].z) * half.z;
  return {center - e, center + e};
}

// Intersects the ray's intervals between each pair of faces. An origin inside the box is a hit
// with entry 0, unlike in raycast_shape; `entry` is left alone on a miss.
bool ray_hits_aabb(const Aabb& box, Vec3 origin, Vec3 dir, float max_distance, float& entry) {
  float t0 = 0, t1 = max_distance;
  for (int i = 0; i < 3; ++i) {
    float o = component(origin, i), d = component(dir, i);
    float lo = component(box.min, i), hi = component(box.max, i);
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi) return false;
      continue;
    }
    float inv = 1.0f / d;
    float a = (lo - o) * inv, b = (hi - o) * inv;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  entry = t0;
  return true;
}

// `dir` must have unit length, as the sphere's quadratic takes its leading coefficient to be 1.
// `distance` and `normal` are written only on a hit.
bool raycast_shape(const WorldShape& shape, Vec3 origin, Vec3 dir, float max_distance, float& distance, Vec3& normal) {
  if (shape.kind == ShapeKind::Sphere) {
    Vec3 m = origin - shape.center;
    float b = dot(m, dir);
    float c = m.length_squared() - shape.radius * shape.radius;
    if (c <= 0) return false;  // starts inside
    if (b > 0) return false;   // points away
    float disc = b * b - c;
    if (disc < 0) return false;
    // The smaller root is where the ray enters. From x = -5 along +x at a unit sphere on the
    // origin, b = -5, c = 24 and disc = 1, so t = 4.
    float t = -b - std::sqrt(disc);
    if (t < 0) t = 0;
    if (t > max_distance) return false;
    distance = t;
    normal = (origin + dir * t - shape.center).normalized();
    return true;
  }
  Vec3 o = to_box_space(shape, origin), d = to_box_direction(shape, dir);
  // Starts at minus infinity, not 0, so that a box around or behind the origin shows as a negative
  // entry and can be rejected below.
  float t0 = -kInfinity, t1 = kInfinity;
  int entry_axis = -1;
  float entry_sign = 0;
  for (int i = 0; i < 3; ++i) {
    float oi = component(o, i), di = component(d, i), h = component(shape.half, i);
    if (std::fabs(di) < 1e-12f) {
      if (oi < -h || oi > h) return false;
      continue;
    }
    float a = (-h - oi) / di, b = (h - oi) / di;
    float sign = -1;  // entering through the -h face
    if (a > b) {
      std::swap(a, b);
      sign = 1;
    }
    // The latest entry among the axes is where the ray really meets the box, so its face gives the
    // normal; on a tie, as at an edge, the lower axis keeps it.
    if (a > t0) {
      t0 = a;
      entry_axis = i;
      entry_sign = sign;
    }
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  if (entry_axis < 0 || t0 < 0) return false;  // starts inside
  if (t0 > max_distance) return false;
  distance = t0;
  normal = shape.axis[entry_axis] * entry_sign;
  return true;
}

bool shape_touches_sphere(const WorldShape& shape, Vec3 center, float radius) {
  if (shape.kind == ShapeKind::Sphere) {
    float r = shape.radius + radius;
    return (shape.center - center).length_squared() <= r * r;
  }
  Vec3 p = to_box_space(shape, center);
  // Clamping gives the box's nearest point to the center. A center inside is its own nearest
  // point, at distance 0.
  Vec3 q{std::clamp(p.x, -shape.half.x, shape.half.x), std::clamp(p.y, -shape.half.y, shape.half.y),
         std::clamp(p.z, -shape.half.z, shape.half.z)};
  return (p - q).length_squared() <= radius * radius;
}

// `a` and `b` are given at the end of the step and `motion` is that of a relative to b, so a
// started at its center minus motion. Zero motion makes this a plain overlap test.
bool swept_overlap(const WorldShape& a, const WorldShape& b, Vec3 motion) {
  if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
    float r = a.radius + b.radius;
    return segment_point_distance_squared(a.center - motion, motion, b.center) <= r * r;
  }
  if (a.kind == ShapeKind::Sphere) {
    // The sphere shrinks to its center's path, and its radius becomes the distance allowed from
    // the box, which keeps contacts at edges and corners round.
    Vec3 start = to_box_space(b, a.center - motion);
    return segment_box_distance_squared(start, to_box_direction(b, motion), b.half) <= a.radius * a.radius;
  }
  if (b.kind == ShapeKind::Sphere) {
    // Relative to a, b moved by -motion.
    Vec3 start = to_box_space(a, b.center + motion);
    return segment_box_distance_squared(start, to_box_direction(a, -motion), a.half) <= b.radius * b.radius;
  }
  return swept_boxes(a, b, motion);
}

}  // namespace engine
