/*
 * Moves along its own forward axis every frame until it touches a base-tagged collider or the
 * timer set in start runs out. The hit is charged to the host of the enemy it hangs below, or to
 * the first host in the scene if that gives none.
 */
#include "combat/bulletenemy.h"

#include "combat/combat_host.h"
#include "combat/enemy.h"
#include "combat/targets.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace combat {

void bulletenemy::describe(engine::Describe<bulletenemy>& d) {
  d.field("speed", &bulletenemy::speed, engine::positive()).op("destroytime", &bulletenemy::destroytime);
}

void bulletenemy::start() { invoke(&bulletenemy::destroytime, kLifetime); }

void bulletenemy::update() {
  engine::Transform& t = transform();
  t.set_position(t.position() + t.forward() * (speed * world().delta_time()));
}

void bulletenemy::on_trigger_enter(engine::Collider& other) {
  // An object marked for destruction may still report contacts, so the mark is checked to charge
  // the base only once per projectile.
  if (other.tag() != combat::kBaseTag || object().marked_for_destroy()) return;
  combat::CombatHost* host = nullptr;
  if (auto* shooter = in_parents<enemy>()) host = shooter->starter.get();
  if (!host) host = combat::find_combat_host(world());
  if (host) host->hit_base(kBaseHit);
  world().destroy(object());
}

void bulletenemy::destroytime() { world().destroy(object()); }

}  // namespace combat
