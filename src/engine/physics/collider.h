#pragma once
// Colliders: a sphere or a box on a scene object, found by ray casts and overlaps and, where one of a
// pair is a trigger, told when another collider enters, stays in and leaves it. A collider takes its
// tag and layer from its object.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/transform.h"
#include "engine/physics/shapes.h"

namespace engine {

class Physics;

class Collider : public Component {
 public:
  Vec3 center;  // in the object's local space
  bool trigger = false;

  // Enabled, on an active object: only such colliders are found and take part in trigger events.
  bool is_live() const;
  const std::string& tag() const;
  int layer() const;
  // Where the collider is now, in world space.
  WorldShape world_shape() const { return shape_in(transform()); }
  // The same for the transform of its object, when the caller holds it already.
  virtual WorldShape shape_in(const Transform& t) const = 0;
  // The sizes of its own that its shape depends on, besides `center`.
  virtual Vec3 shape_size() const = 0;

  void awake() override;
  void on_enable() override;

 private:
  friend class Physics;
  uint32_t sequence_ = 0;        // registration order, 0 while unregistered
  uint32_t registry_index_ = 0;  // place in the physics registry
  uint32_t query_mark_ = 0;      // the last query that met it
  bool was_live_ = false;        // at the last physics step
  bool unfiled_ = false;         // listed for queries to test directly
  Vec3 previous_center_;         // world centre at the last physics step
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  WorldShape shape_in(const Transform& t) const override;
  Vec3 shape_size() const override { return {radius, 0, 0}; }
  static void describe(Describe<SphereCollider>& d);
};

// A box in its object's local space: oriented by the object's world rotation, sized by its lossy scale.
class BoxCollider : public Collider {
 public:
  Vec3 size = Vec3::one();
  WorldShape shape_in(const Transform& t) const override;
  Vec3 shape_size() const override { return size; }
  static void describe(Describe<BoxCollider>& d);
};

}  // namespace engine
