#include "engine/core/transform.h"

#include <atomic>

#include "engine/core/game_object.h"

namespace engine {

namespace {

// No two writes anywhere share a stamp, so that a reader that finds the same stamp at the same place in
// a chain may trust it is the same pose, even after a reparenting. Each thread counts on its own, above
// a base of its own, because a shared atomic count cost a measurable share of a battle.
constexpr int kThreadBaseShift = 40;
std::atomic<uint64_t> threads_counting{0};
thread_local uint64_t last_pose_stamp = 0;

uint64_t next_pose_stamp() {
  if (last_pose_stamp == 0) last_pose_stamp = threads_counting.fetch_add(1) << kThreadBaseShift;
  return ++last_pose_stamp;
}

}  // namespace

void Transform::restamp() { pose_stamp_ = next_pose_stamp(); }

void Transform::set_local_position(Vec3 position) {
  local_position_ = position;
  restamp();
}

void Transform::set_local_rotation(Quat rotation) {
  local_rotation_ = rotation;
  restamp();
}

void Transform::set_local_scale(Vec3 scale) {
  local_scale_ = scale;
  restamp();
}

void Transform::copy_local_pose(const Transform& from) {
  local_position_ = from.local_position_;
  local_rotation_ = from.local_rotation_;
  local_scale_ = from.local_scale_;
  pose_stamp_ = from.pose_stamp_;
}

const Transform* Transform::parent() const {
  GameObject* p = object_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::local_to_world(Vec3 local_point) const {
  Vec3 p = local_position_ + local_rotation_.rotate(scale(local_point, local_scale_));
  const Transform* up_one = parent();
  return up_one ? up_one->local_to_world(p) : p;
}

Vec3 Transform::world_to_local(Vec3 world_point) const {
  const Transform* up_one = parent();
  Vec3 in_parent = up_one ? up_one->world_to_local(world_point) : world_point;
  Vec3 unrotated = local_rotation_.inverse().rotate(in_parent - local_position_);
  auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
  return {divide(unrotated.x, local_scale_.x), divide(unrotated.y, local_scale_.y),
          divide(unrotated.z, local_scale_.z)};
}

Vec3 Transform::position() const {
  const Transform* up_one = parent();
  return up_one ? up_one->local_to_world(local_position_) : local_position_;
}

void Transform::set_position(Vec3 world_position) {
  const Transform* up_one = parent();
  set_local_position(up_one ? up_one->world_to_local(world_position) : world_position);
}

Quat Transform::rotation() const {
  const Transform* up_one = parent();
  return up_one ? up_one->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(Quat world_rotation) {
  const Transform* up_one = parent();
  set_local_rotation(up_one ? (up_one->rotation().inverse() * world_rotation).normalized() : world_rotation);
}

Vec3 Transform::lossy_scale() const {
  const Transform* up_one = parent();
  return up_one ? engine::scale(up_one->lossy_scale(), local_scale_) : local_scale_;
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  Vec3 direction = target - position();
  if (direction.length_squared() < 1e-12f) return;
  set_rotation(Quat::look_rotation(direction, world_up));
}

}  // namespace engine
