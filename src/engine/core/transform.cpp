#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

const Transform* Transform::parent() const {
  GameObject* p = object_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::local_to_world(Vec3 local_point) const {
  Vec3 p = local_position + local_rotation.rotate(scale(local_point, local_scale));
  const Transform* up_one = parent();
  return up_one ? up_one->local_to_world(p) : p;
}

Vec3 Transform::world_to_local(Vec3 world_point) const {
  const Transform* up_one = parent();
  Vec3 in_parent = up_one ? up_one->world_to_local(world_point) : world_point;
  Vec3 unrotated = local_rotation.inverse().rotate(in_parent - local_position);
  auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
  return {divide(unrotated.x, local_scale.x), divide(unrotated.y, local_scale.y), divide(unrotated.z, local_scale.z)};
}

Vec3 Transform::position() const {
  const Transform* up_one = parent();
  return up_one ? up_one->local_to_world(local_position) : local_position;
}

void Transform::set_position(Vec3 world_position) {
  const Transform* up_one = parent();
  local_position = up_one ? up_one->world_to_local(world_position) : world_position;
}

Quat Transform::rotation() const {
  const Transform* up_one = parent();
  return up_one ? up_one->rotation() * local_rotation : local_rotation;
}

void Transform::set_rotation(Quat world_rotation) {
  const Transform* up_one = parent();
  local_rotation = up_one ? (up_one->rotation().inverse() * world_rotation).normalized() : world_rotation;
}

Vec3 Transform::lossy_scale() const {
  const Transform* up_one = parent();
  return up_one ? engine::scale(up_one->lossy_scale(), local_scale) : local_scale;
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  Vec3 direction = target - position();
  if (direction.length_squared() < 1e-12f) return;
  set_rotation(Quat::look_rotation(direction, world_up));
}

}  // namespace engine
