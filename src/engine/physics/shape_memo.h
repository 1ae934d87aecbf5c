#pragma once
// A collider's world shape, kept with the local poses of its object and every ancestor and the
// collider's own sizes it was worked out from. While none of them has changed by a single bit the shape
// is the same, so the cells and pieces of a board cost a comparison each step, not a walk of rotations.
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
  struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  bool still_holds(const Collider& collider, const Transform& t) const;
  static bool same_pose(const LocalPose& was, const Transform& t);
  void remember(const Collider& collider, const Transform& t);

  // The object's own pose here, what moves most often, so that a moved object is told apart without
  // reading the ancestors' poses elsewhere in memory.
  LocalPose own_;
  std::vector<LocalPose> ancestors_;  // the parent's first, then up to the root's
  Vec3 center_;
  Vec3 size_;
  WorldShape shape_;
  Aabb bounds_;
  bool known_ = false;
  bool changed_ = true;
};

}  // namespace engine
