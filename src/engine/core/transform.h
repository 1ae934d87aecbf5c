#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  const Vec3& local_position() const { return local_position_; }
  const Quat& local_rotation() const { return local_rotation_; }
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_position(Vec3 position);
  void set_local_rotation(Quat rotation);
  void set_local_scale(Vec3 scale);
  // Takes `from`'s local pose and its stamp, which stays true of the copy until either is written.
  void copy_local_pose(const Transform& from);

  // Changes on every write of the local pose. Two transforms with the same stamp hold the same local
  // pose bit for bit, so a reader that kept the stamps of a chain of transforms knows the chain's world
  // pose is unchanged while they match, without reading a pose. Every default pose has stamp 0.
  uint64_t pose_stamp() const { return pose_stamp_; }

  Vec3 position() const;
  void set_position(Vec3 world_position);
  Quat rotation() const;
  void set_rotation(Quat world_rotation);
  Vec3 local_euler_angles() const { return local_rotation_.to_euler(); }
  void set_local_euler_angles(Vec3 degrees) { set_local_rotation(Quat::euler(degrees)); }
  // The product of the scales up the hierarchy, ignoring rotation.
  Vec3 lossy_scale() const;

  Vec3 right() const { return rotation().rotate(Vec3::right()); }
  Vec3 up() const { return rotation().rotate(Vec3::up()); }
  Vec3 forward() const { return rotation().rotate(Vec3::forward()); }

  // Turns so that forward points at `target` and up is as close to `world_up` as possible.
  void look_at(Vec3 target, Vec3 world_up = Vec3::up());

  Vec3 local_to_world(Vec3 local_point) const;
  Vec3 world_to_local(Vec3 world_point) const;
  Vec3 local_to_world_direction(Vec3 local_direction) const { return rotation().rotate(local_direction); }

  GameObject& object() const { return *object_; }

 private:
  friend class GameObject;
  const Transform* parent() const;
  void restamp();

  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_ = Vec3::one();
  uint64_t pose_stamp_ = 0;
  GameObject* object_ = nullptr;
};

}  // namespace engine
