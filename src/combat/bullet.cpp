/*
 * Flies a reusable projectile forward and decides what a contact with an enemy does: a dynamite
 * blast over time, a bomb burst, a laser chain, a pierce or a single hit. A flight ends in
 * destroytime, by timer or by contact, which restores the counters, deactivates the object and
 * schedules off to bring it back to fpos. dynon marks a running blast, and contacts are ignored
 * until dynoon or on_disable clears it.
 */
#include "combat/bullet.h"

#include <cstring>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "combat/targets.h"
#include "effects/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "progress/bonuses_in_play.h"

namespace combat {

namespace {

// The enemies an area query found; kept between queries so that a fight allocates none. No query runs
// while the previous one's result is walked.
std::vector<engine::Collider*>& nearby(engine::World& world, engine::Vec3 center, float radius) {
  static std::vector<engine::Collider*> found;
  world.service<engine::Physics>().overlap_sphere(center, radius, combat::kEnemyMask, found);
  return found;
}

}  // namespace

void bullet::describe(engine::Describe<bullet>& d) {
  d.field("gunnum", &bullet::gunnum)
      .field("lasercount", &bullet::lasercount)
      .field("bomb", &bullet::bomb)
      .field("dynamite", &bullet::dynamite)
      .field("laserfirst", &bullet::laserfirst)
      .field("piercecount", &bullet::piercecount)
      .field("piercefirst", &bullet::piercefirst)
      .field("speed", &bullet::speed, engine::positive())
      .field("damage", &bullet::damage, engine::not_negative())
      .field("fpos", &bullet::fpos)
      .field("criter", &bullet::criter)
      .field("bombexpl", &bullet::bombexpl)
      .field("dynon", &bullet::dynon)
      .op("destroytime", &bullet::destroytime)
      .op("off", &bullet::off);
}

void bullet::awake() {
  // destroytime refills lasercount and piercecount from the copies made here, since a flight uses
  // them up.
  laserfirst = lasercount;
  apply_damage_bonus();
  piercefirst = piercecount;
}

void bullet::apply_damage_bonus() {
  const float bonus = progress::battle_bonuses(world()).damage_bonus(gunnum);
  // Raises damage in place, so a second call would compound: 40 with a bonus of 0.25 becomes 50,
  // then 62.5. It therefore belongs in awake and not in on_enable.
  if (bonus > 0) damage += damage * bonus;
}

void bullet::on_enable() {
  if (bomb || dynamite) {
    if (auto* animator = in_children<engine::Animator>()) animator->play("bombanim");
  }
  invoke(&bullet::destroytime, kFlightTime);
}

void bullet::start() {
  // off returns the projectile to this place after a flight.
  fpos = transform().position();
  invoke(&bullet::destroytime, kFlightTime);
}

void bullet::update() {
  engine::Transform& t = transform();
  float step = speed * world().delta_time();
  if (!object().parent()) {
    // Launched, it is a scene root: local is world.
    t.set_local_position(t.local_position() + heading() * step);
    return;
  }
  t.set_position(t.position() + t.forward() * step);
}

// Bit for bit, so that a rotation the aim wrote again gives the very direction it gave before.
engine::Vec3 bullet::heading() {
  const engine::Quat& rotation = transform().local_rotation();
  if (std::memcmp(&rotation, &heading_rotation_, sizeof rotation) != 0) {
    heading_rotation_ = rotation;
    heading_ = rotation.rotate(engine::Vec3::forward());
  }
  return heading_;
}

void bullet::on_disable() {
  // A flight ended while the dynamite blast was running cuts its routine short: without this the
  // projectile would ignore every later contact and fly without its body.
  if (!dynon) return;
  dynon = false;
  set_body_shown(true);
  if (engine::ParticleEffect* blast = bombexpl.get()) blast->stop();
}

// The first matching kind wins, so a dynamite with pierces left still explodes. Without laser
// chains, piercecount 2 passes through two enemies and the flight ends at the third. criter is
// cleared after a handled contact, so a critical covers one contact only.
void bullet::on_trigger_enter(engine::Collider& other) {
  if (other.layer() != combat::kEnemyLayer || dynon) return;
  enemy* touched = enemy::on(other.object());
  if (dynamite) {
    explode_dynamite();
  } else if (bomb) {
    burst_bomb(other);
  } else if (lasercount > 0) {
    if (touched) hit(*touched);
    chain_from(other);
  } else if (piercecount > 0) {
    if (touched) hit(*touched);
    --piercecount;
  } else {
    if (touched) hit(*touched);
    destroytime();
  }
  criter = false;
}

void bullet::explode_dynamite() {
  dynon = true;
  effects::play("explode");
  set_body_shown(false);
  show_explosion();
  start_routine(dynoon());
}

void bullet::burst_bomb(engine::Collider& touched) {
  engine::GameObject& first = touched.object();
  if (enemy* target = enemy::on(first)) target->adddamage(damage);
  for (engine::Collider* c : nearby(world(), first.transform().position(), kBombRadius)) {
    if (&c->object() == &first) continue;
    if (enemy* second = enemy::on(c->object())) second->adddamage(damage);
    // Stops after the first other object in the query's order, so a burst damages two enemies at
    // most.
    break;
  }
  destroytime();
  effects::play("explode");
  // The projectile is inactive by now but still at the point of contact, as off moves it only
  // after kRestDelay.
  show_explosion();
}

// Turns toward the first other object in range and flies on, or ends the flight when there is
// none. Either way one lasercount is used up.
void bullet::chain_from(engine::Collider& touched) {
  engine::GameObject& first = touched.object();
  for (engine::Collider* c : nearby(world(), first.transform().position(), kChainRadius)) {
    if (&c->object() == &first) continue;
    transform().look_at(c->object().transform().position());
    --lasercount;
    return;
  }
  --lasercount;
  destroytime();
}

void bullet::hit(enemy& target) {
  effects::play(criter ? "crit" : "hit", 0.6f);
  // Set first, so that it already holds when adddamage runs.
  if (criter) target.criton = true;
  target.adddamage(damage);
}

void bullet::destroytime() {
  lasercount = laserfirst;
  piercecount = piercefirst;
  object().set_active(false);
  invoke(&bullet::off, kRestDelay);
}

void bullet::off() {
  world().service<engine::Physics>().teleport(object(), fpos);
  object().set_active(false);
}

void bullet::show_explosion() {
  engine::ParticleEffect* blast = bombexpl.get();
  if (!blast) return;
  engine::GameObject& effect = blast->object();
  // At the scene root the effect neither vanishes with the deactivated projectile nor moves on
  // with it, so a dynamite blast stays centred on the contact.
  effect.set_parent(nullptr, true);
  effect.transform().set_position(transform().position());
  blast->play();
}

void bullet::set_body_shown(bool shown) {
  if (engine::GameObject* body = object().child(0)) body->set_active(shown);
}

// An enemy that stays in range takes damage at each of the kBlastTicks ticks, and one that comes
// in later is caught by the next query. Without bombexpl the ticks pass with no damage.
engine::Routine bullet::dynoon() {
  for (int tick = 0; tick < kBlastTicks; ++tick) {
    if (engine::ParticleEffect* blast = bombexpl.get()) {
      engine::Vec3 center = blast->transform().position();
      for (engine::Collider* c : nearby(world(), center, kBlastRadius)) {
        if (&c->object() == &object()) continue;
        if (enemy* target = enemy::on(c->object())) target->adddamage(damage);
      }
    }
    // Waits only after the walk over nearby's shared list is finished, because another
    // projectile's query may refill it meanwhile.
    co_await engine::wait_seconds(kBlastTick);
  }
  // Cleared before destroytime deactivates the object, so on_disable leaves the clean-up to the
  // lines below.
  dynon = false;
  destroytime();
  set_body_shown(true);
  if (engine::ParticleEffect* blast = bombexpl.get()) blast->stop();
}

}  // namespace combat
