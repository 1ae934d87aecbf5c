/*
 * Turns a collider's local centre and size into a world-space shape, and makes the collider known
 * to the Physics service when it wakes or is enabled. Physics queries reach shape_in through
 * world_shape, which works from the transform afresh on each call.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

bool Collider::is_live() const { return enabled && object().active_in_hierarchy(); }
const std::string& Collider::tag() const { return object().tag; }
int Collider::layer() const { return object().layer; }

void Collider::awake() { world().service<Physics>().add(*this); }
// Does nothing until add has given the collider a sequence number; after that it lists the
// collider for queries to test directly.
void Collider::on_enable() { world().service<Physics>().collider_enabled(*this); }

WorldShape SphereCollider::shape_in(const Transform& t) const {
  WorldShape shape;
  shape.kind = ShapeKind::Sphere;
  Vec3 s;
  // With no parent, local position and scale are already the world's, and a zero centre stays on
  // the position whatever the rotation.
  if (!t.object().parent() && center == Vec3{}) {
    // The common case of a projectile: a sphere on the origin of a scene root.
    s = t.local_scale();
    shape.center = t.local_position();
  } else {
    s = t.lossy_scale();
    shape.center = t.local_to_world(center);
  }
  // The largest axis scale wins, so the sphere stays round: radius 0.5 under scale (1, -3, 2)
  // gives 1.5.
  shape.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return shape;
}

WorldShape BoxCollider::shape_in(const Transform& t) const {
  Vec3 s = t.lossy_scale();
  Quat r = t.rotation();
  WorldShape shape;
  shape.kind = ShapeKind::Box;
  shape.center = t.local_to_world(center);
  shape.axis[0] = r.rotate(Vec3::right());
  shape.axis[1] = r.rotate(Vec3::up());
  shape.axis[2] = r.rotate(Vec3::forward());
  // Mirroring scales still give positive halves: size 2 under scale -3 gives 3.
  shape.half = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
  return shape;
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
  d.field("center", &SphereCollider::center)
      .field("radius", &SphereCollider::radius, not_negative())
      .field("trigger", &SphereCollider::trigger);
}

void BoxCollider::describe(Describe<BoxCollider>& d) {
  d.field("center", &BoxCollider::center)
      .field("size", &BoxCollider::size, no_negative_part())
      .field("trigger", &BoxCollider::trigger);
}

}  // namespace engine
