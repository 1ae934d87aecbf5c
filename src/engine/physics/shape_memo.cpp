/*
 * Hands out a collider's world shape from a kept copy while the pose stamps up its parent chain
 * and its own center and size are unchanged, and otherwise derives it anew. shape() clears the
 * change flag, still_holds() compares and remember() replaces stamps, sizes, shape and bounds
 * together, so the bounds and the flag belong to the latest shape() call.
 */
#include "engine/physics/shape_memo.h"

#include <cstring>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// Bit for bit, so that a memo never stands for a shape that a recomputation would give differently.
template <typename T>
bool same_bits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(float) == 0, "floats only, no padding");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool same_shape(const WorldShape& a, const WorldShape& b) {
  return a.kind == b.kind && same_bits(a.center, b.center) && same_bits(a.radius, b.radius) &&
         same_bits(a.axis, b.axis) && same_bits(a.half, b.half);
}

const Transform* parent_of(const Transform& t) {
  GameObject* parent = t.object().parent();
  return parent ? &parent->transform() : nullptr;
}

}  // namespace

const WorldShape& ShapeMemo::shape(const Collider& collider, const Transform& t) {
  changed_ = false;
  if (!still_holds(collider, t)) remember(collider, t);
  return shape_;
}

// The object's own stamp first: what moves is most often the object itself.
bool ShapeMemo::still_holds(const Collider& collider, const Transform& t) const {
  if (!known_ || own_stamp_ != t.pose_stamp()) return false;
  size_t level = 0;
  for (const Transform* up = parent_of(t); up; up = parent_of(*up), ++level) {
    // The size test comes first because a chain that has grown deeper would index past the kept
    // stamps; a shorter chain is caught by the length test after the loop.
    if (level == ancestor_stamps_.size() || ancestor_stamps_[level] != up->pose_stamp()) return false;
  }
  return level == ancestor_stamps_.size() && same_bits(center_, collider.center) &&
         same_bits(size_, collider.shape_size());
}

void ShapeMemo::remember(const Collider& collider, const Transform& t) {
  own_stamp_ = t.pose_stamp();
  ancestor_stamps_.clear();
  for (const Transform* up = parent_of(t); up; up = parent_of(*up)) ancestor_stamps_.push_back(up->pose_stamp());
  center_ = collider.center;
  size_ = collider.shape_size();
  WorldShape shape = collider.shape_in(t);
  // Compared before shape_ is overwritten. New stamps alone do not count as a change: a pose set
  // to the same values gives the same bits and leaves the flag false.
  changed_ = !known_ || !same_shape(shape, shape_);
  shape_ = shape;
  bounds_ = shape_.bounds();
  known_ = true;
}

}  // namespace engine
