#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  Vec3 local_position{};
  Quat local_rotation{};
  Vec3 local_scale = Vec3::one();

  Vec3 position() const;
  void set_position(Vec3 world_position);
  Quat rotation() const;
  void set_rotation(Quat world_rotation);
  Vec3 local_euler_angles() const { return local_rotation.to_euler(); }
  void set_local_euler_angles(Vec3 degrees) { local_rotation = Quat::euler(degrees); }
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
  GameObject* object_ = nullptr;
};

}  // namespace engine
