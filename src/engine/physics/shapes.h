#pragma once
// Collider shapes in world space and the exact tests between them: ray casts, overlaps with a query
// sphere, and overlap of two shapes while one moves relative to the other during a physics step.
#include <algorithm>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ray.h"

namespace engine {

struct Aabb {
  Vec3 min, max;
  bool operator==(const Aabb&) const = default;
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  Aabb merged(const Aabb& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
  }
  Aabb expanded(float margin) const { return {min - Vec3{margin, margin, margin}, max + Vec3{margin, margin, margin}}; }
  Aabb moved(Vec3 offset) const { return {min + offset, max + offset}; }
};

enum class ShapeKind : uint8_t { Sphere, Box };

struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vec3 center;
  float radius = 0;                                             // sphere
  Vec3 axis[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};  // box: unit axes
  Vec3 half;                                                    // box: half extents along the axes
  Aabb bounds() const;
};

// The nearest entry of a ray (unit direction) into the shape within [0, max_distance]. A shape that
// contains the origin is not hit, as in common game engines, so a probe never finds what it starts in.
bool raycast_shape(const WorldShape& shape, Vec3 origin, Vec3 unit_direction, float max_distance, float& distance,
                   Vec3& normal);

// Does the shape touch the sphere (touching counts)?
bool shape_touches_sphere(const WorldShape& shape, Vec3 center, float radius);

// Do `a` and `b` touch at any moment of a step in which `a`, relative to `b`, moved by
// `relative_motion` and ended where it is now? Both keep their current orientation.
bool swept_overlap(const WorldShape& a, const WorldShape& b, Vec3 relative_motion);

// The slab test of a ray against a box; false if the ray misses it within [0, max_distance].
bool ray_hits_aabb(const Aabb& box, Vec3 origin, Vec3 unit_direction, float max_distance, float& entry);

}  // namespace engine
