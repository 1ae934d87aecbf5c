/*
 * Runs a unit from entry to removal. start sets the walk and a fast entry, normalspeed drops it to
 * walking pace, and contact with the base stops the walk and starts the dmgbase routine, which
 * strikes until the unit dies. adddamage is the way in for hits: it lowers hp, starts the bar and
 * knock-back routines and calls die at zero. The dead flag shuts out later hits, so the coin and
 * the kill are counted once, while the body stays for a short time before destr removes it.
 */
#include "combat/enemy.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "combat/targets.h"
#include "combat/upgradecards.h"
#include "effects/hitflash.h"
#include "effects/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/anim/rig_animation.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_agent.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace combat {

namespace {

const char* const kDamageStates[] = {"dmganim", "dmganim1", "dmganim2"};

// A hit shows ten times its damage, truncated; a value no int holds shows as the nearest one that does.
int shown_damage(float damage) {
  // The limits are compared as doubles because the largest int has no exact float value. A damage
  // of 0.35 gives 3.5 and shows as 3.
  double tenfold = double(damage * 10.0f);
  // Converting NaN or an out-of-range value to int is undefined behaviour, so these cases are
  // settled before the cast.
  if (std::isnan(tenfold)) return 0;
  if (tenfold >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (tenfold <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(tenfold);
}

}  // namespace

void enemy::describe(engine::Describe<enemy>& d) {
  d.field("bodies", &enemy::bodies)
      .field("agent", &enemy::agent)
      .field("skelanim", &enemy::skelanim)
      .field("hpslider", &enemy::hpslider)
      .field("dmgtxts", &enemy::dmgtxts)
      .field("crit", &enemy::crit)
      .field("criton", &enemy::criton)
      .field("glow", &enemy::glow)
      .field("hitp", &enemy::hitp)
      .field("hp", &enemy::hp, engine::positive())
      .field("speed", &enemy::speed, engine::not_negative())
      .field("fhp", &enemy::fhp)
      .field("dead", &enemy::dead)
      .field("dmgtxtnum", &enemy::dmgtxtnum)
      .field("starter", &enemy::starter)
      .field("target", &enemy::target)
      .field("once", &enemy::once)
      .field("once1", &enemy::once1)
      .field("attackinter", &enemy::attackinter)
      .field("fly", &enemy::fly)
      .field("projectile", &enemy::projectile)
      .op("normalspeed", &enemy::normalspeed)
      .op("destr", &enemy::destr)
      .op("basehiton", &enemy::basehiton);
}

enemy* enemy::on(engine::GameObject& object) {
  for (const auto& c : object.components()) {
    // Only an exact type match is taken here; the lookup after the loop covers whatever this
    // comparison does not find.
    if (c->type() && c->type()->type == typeid(enemy)) return static_cast<enemy*>(c.get());
  }
  return object.get<enemy>();
}

combat::CombatHost* enemy::host() const {
  if (combat::CombatHost* given = starter.get()) return given;
  return combat::find_combat_host(world());
}

// Cards on the battle's own object come first; otherwise the first set in the world is used, and
// null means the kill is not counted.
upgradecards* enemy::cards() const {
  if (engine::Component* battle = starter.handle().get()) {
    if (auto* found = battle->get<upgradecards>()) return found;
  }
  auto all = world().all_of_type<upgradecards>();
  return all.empty() ? nullptr : all.front();
}

void enemy::start() {
  agent = in_children<engine::PathAgent>();
  engine::Transform& t = transform();
  // The unit walks against its spawn facing: at z = 40 and facing +z, it heads for z = 10.
  target = t.position() - t.forward() * kWalkBehind;
  if (engine::PathAgent* a = agent.get()) {
    a->set_destination(target);
    a->speed = kEntrySpeed;
  }
  skelanim = in_children<engine::RigAnimation>();
  if (engine::RigAnimation* rig = skelanim.get()) {
    if (!fly) {
      rig->play("Jump", false);
    } else if (rig->has_animation("FlyIdle")) {
      rig->play("FlyIdle", false);
    }
  }
  // Full health is whatever hp holds when start runs, so a change to a unit's health must be made
  // before then. The bar's share and the heavy or light knock-back both depend on it.
  fhp = hp;
  invoke(&enemy::normalspeed, kEntryTime);
}

void enemy::normalspeed() {
  if (engine::PathAgent* a = agent.get()) a->speed = speed;
  if (engine::RigAnimation* rig = skelanim.get()) rig->play(fly ? "FlyMove" : "Walk", true);
}

// Callers set criton before the call: it marks this one hit as critical and is cleared here, even
// when there is no marker to play.
void enemy::adddamage(float damage) {
  if (dead) return;
  if (criton) {
    if (engine::GameObject* marker = crit.get()) {
      if (auto* animator = marker->in_children<engine::Animator>(true)) animator->play("crit");
    }
    criton = false;
  }
  hp -= damage;
  if (engine::Slider* bar = hpslider.get()) bar->object().set_active(true);
  once1 = true;
  // Without a bar the follower has nothing to move: a hit then starts no routine.
  if (!bar_moving_ && hpslider.get()) start_routine(slowh());
  if (engine::ParticleEffect* effect = glow.get()) effect->play();
  if (engine::ParticleEffect* effect = hitp.get()) effect->play();
  if (auto* flash = get<effects::hitflash>()) flash->flash();
  show_damage_number(damage);
  // A knock-back that would end before its first step (a heavy enemy's) needs no routine.
  if (float push = fhp > kHeavyHealth ? kHeavyKick : kLightKick; push > kKickReach) {
    // Only the light push gets here: 0.45 is above the reach of 0.25, while the heavy 0.05 is
    // below it.
    engine::Transform& t = transform();
    start_routine(kick(t.position() + t.forward() * push));
  }
  if (hp > 0) return;
  die();
}

void enemy::show_damage_number(float damage) {
  // The state is drawn before the check for labels, so a hit uses one random number with or
  // without them and the sequence stays the same for later draws.
  const char* state = kDamageStates[world().random().range(0, 3)];
  if (dmgtxts.empty()) return;
  // The index is a described field and may hold a value outside the list, so it is brought back to
  // 0 before use. The labels then take turns, which lets several numbers show at once.
  if (dmgtxtnum < 0 || dmgtxtnum >= int(dmgtxts.size())) dmgtxtnum = 0;
  if (engine::Text* label = dmgtxts[size_t(dmgtxtnum)].get()) {
    label->set_text(std::to_string(shown_damage(damage)));
    if (auto* animator = label->object().get<engine::Animator>()) animator->play(state);
  }
  dmgtxtnum = (dmgtxtnum + 1) % int(dmgtxts.size());
}

// The host is looked up once, before anything changes, and may be null: the unit then dies without
// coin or icon.
void enemy::die() {
  combat::CombatHost* battle = host();
  if (battle) battle->pay_coins(1);
  if (engine::Slider* bar = hpslider.get()) bar->object().set_active(false);
  dead = true;
  effects::play("enemy-death");
  // The first body is the living one and the second its replacement at death; either may be
  // absent.
  if (!bodies.empty() && bodies[0]) bodies[0]->set_active(false);
  if (bodies.size() > 1 && bodies[1]) bodies[1]->set_active(true);
  invoke(&enemy::destr, kRemoveDelay);
  if (battle) battle->show_coin_icon(transform().position() + engine::Vec3{0, 1, 0});
  if (auto* own = get<engine::Collider>()) own->enabled = false;
  if (upgradecards* upgrades = cards()) upgrades->adddeath();
  // Weapons aim at the wave parent's first child, so a dead unit must leave it now and not when
  // the object is removed, or shots would keep going to the corpse.
  object().set_parent(nullptr, true);
  if (auto* effect = in_children<engine::ParticleEffect>()) effect->stop();
  // Ends the strikes, knock-backs and bar follower. bar_moving_ may stay true, which does no harm
  // as adddamage returns early for a dead unit.
  stop_all_routines();
}

void enemy::destr() { world().destroy(object()); }

void enemy::basehiton() {
  if (combat::CombatHost* battle = host()) battle->hit_base(kProjectileHit);
}

void enemy::on_trigger_enter(engine::Collider& other) {
  // once keeps a second contact from starting a second strike routine, which would double the
  // damage to the base.
  if (other.tag() != combat::kBaseTag || once) return;
  once = true;
  if (engine::RigAnimation* rig = skelanim.get()) rig->play("Attack", true);
  // Making its own position the destination halts the walk.
  target = transform().position();
  if (engine::PathAgent* a = agent.get()) a->set_destination(target);
  start_routine(dmgbase());
}

// The point is fixed at the moment of the hit. With 0.016 s frames and no other movement, a push
// of 0.45 leaves 0.29 after one step and 0.13 after two, where it ends.
engine::Routine enemy::kick(engine::Vec3 point) {
  for (;;) {
    engine::Transform& t = transform();
    engine::Vec3 here = t.position();
    if ((here - point).length() <= kKickReach) co_return;
    t.set_position(engine::move_towards(here, point, kKickSpeed * world().delta_time()));
    co_await engine::next_frame();
  }
}

// It rests once the bar shows the health and the next hit wakes it, frame for frame as a follower that
// never rests: a crowd of enemies keeps no routine each.
engine::Routine enemy::slowh() {
  bar_moving_ = true;
  for (;;) {
    engine::Slider* bar = hpslider.get();
    if (!bar) break;
    // With 5 of 10 health left the share is 0.5, and a full bar takes 0.25 s to fall to it. The
    // share is read anew each frame, so further hits move the goal of the running follower.
    float share = fhp > 0 ? hp / fhp : 0.0f;
    float step = kBarSpeed * world().delta_time();
    float gap = share - bar->value;
    bool caught_up = std::fabs(gap) <= step;
    bar->set_value(caught_up ? share : bar->value + (gap > 0 ? step : -step));
    // A share that is not finite could never be caught up with, so the routine would run forever
    // without this exit.
    if (caught_up || !std::isfinite(share)) break;
    co_await engine::next_frame();
  }
  bar_moving_ = false;
}

// A follower stopped from outside does not reach its own reset; a flag left set would keep later
// hits from starting a new one.
void enemy::on_disable() { bar_moving_ = false; }

// With attackinter at 0.4 the strikes fall about 0.4, 1.2 and 2.0 s after contact: one interval
// first, then two between strikes.
engine::Routine enemy::dmgbase() {
  co_await engine::wait_seconds(attackinter);
  for (;;) {
    strike();
    co_await engine::wait_seconds(2 * attackinter);
  }
}

void enemy::strike() {
  if (projectile) {
    // The projectile becomes a child of this unit, which is how it finds the shooter and its host
    // when it hits.
    world().instantiate(projectile, transform().position(), engine::Quat::euler({0, 180, 0}), &object());
    return;
  }
  if (combat::CombatHost* battle = host()) battle->hit_base(kHandHit);
}

}  // namespace combat
