#pragma once
// A collider's world shape, kept with the pose stamps of its object and every ancestor and the
// collider's own sizes it was worked out from. While none of them has changed the shape is the same, so
// the cells and pieces of a board cost a few comparisons each step, not a walk of rotations.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/shapes.h"

namespace engine {

class Collider;
class Transform;

class ShapeMemo {
 public:
  // The collider's shape on `t`, its object's transform, worked out again only when it may differ.
  const WorldShape& shape(const Collider& collider, const Transform& t);
  // The last shape given, without looking at the collider again.
  const WorldShape& last_shape() const { return shape_; }
  // The bounds of the last shape given.
  const Aabb& bounds() const { return bounds_; }
  // Whether the last shape given differs by any bit from the one given before it (or is the first).
  bool changed() const { return changed_; }

 private:
  bool still_holds(const Collider& collider, const Transform& t) const;
  void remember(const Collider& collider, const Transform& t);

  // The pose stamps of the object and its ancestors the shape was worked out from: while each is the
  // same the chain holds the same poses, bit for bit, without a pose being read.
  uint64_t own_stamp_ = 0;
  std::vector<uint64_t> ancestor_stamps_;  // the parent's first, then up to the root's
  Vec3 center_;
  Vec3 size_;
  WorldShape shape_;
  Aabb bounds_;
  bool known_ = false;
  bool changed_ = true;
};

}  // namespace engine
