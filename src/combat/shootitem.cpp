/*
 * Each update adds to the gauge while shooting is on; once it is full and the wave has a unit, the
 * weapon resets it and takes projectiles from the pool in turn. Every shot follows the same order:
 * launch, mark if critical, aim, then advance to the next entry. The pool keeps its references to
 * projectiles in flight, so upgrades reach those too. startshootimage begins the firing and
 * shootoff ends it for good, as nothing here clears fightoff.
 */
#include "combat/shootitem.h"

#include <algorithm>

#include "board/itemui.h"
#include "board/mover.h"
#include "combat/bullet.h"
#include "combat/combat_host.h"
#include "effects/sounds.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "progress/bonuses_in_play.h"

namespace combat {

void shootitem::describe(engine::Describe<shootitem>& d) {
  d.field("shotgun", &shootitem::shotgun)
      .field("shootimage", &shootitem::shootimage)
      .field("imagespeed", &shootitem::imagespeed, engine::positive())
      .field("bullet", &shootitem::bullet)
      .field("bulletnum", &shootitem::bulletnum)
      .field("shooting", &shootitem::shooting)
      .field("itemui", &shootitem::itemui)
      .field("multichance", &shootitem::multichance)
      .field("critchance", &shootitem::critchance)
      .field("itemnum", &shootitem::itemnum)
      .field("itemlevel", &shootitem::itemlevel)
      .field("fightoff", &shootitem::fightoff)
      .op("startshootimage", &shootitem::startshootimage)
      .op("shootoff", &shootitem::shootoff)
      .op("shootoff1", &shootitem::shootoff1)
      .op("addspeed", &shootitem::addspeed)
      .op("adddmg", &shootitem::adddmg)
      .op("dmglevelup", &shootitem::dmglevelup)
      .op("shotgunon", &shootitem::shotgunon);
}

// The battle's fire rate bonus holds from the weapon's first frame; cards raise the rate it gives.
void shootitem::start() {
  itemui = in_parents<board::itemui>();
  // Multiplies the rate in place, so it must run once per weapon.
  imagespeed *= progress::battle_bonuses(world()).fire_rate;
}

void shootitem::startshootimage() {
  if (!fightoff) shooting = true;
}

void shootitem::shootoff() {
  // The gauge is emptied now and once more after the delay.
  invoke(&shootitem::shootoff1, kGaugeResetDelay);
  fightoff = true;
  shooting = false;
  set_gauge(0);
}

void shootitem::shootoff1() { set_gauge(0); }

// Raises compound: a rate of 1 becomes 1.05 and then 1.1025.
void shootitem::addspeed() { imagespeed += imagespeed * kSpeedCard; }

void shootitem::adddmg() {
  // Raises compound here too: damage 10 becomes 11 and then 12.1.
  for_each_projectile([](combat::bullet& shot) { shot.damage += shot.damage * kDamageCard; });
}

void shootitem::dmglevelup() {
  for_each_projectile([](combat::bullet& shot) { shot.damage *= 2; });
}

// Each level doubles the damage, so two level-ups from level 1 give level 3 and four times the
// damage.
void shootitem::level_up() {
  ++itemlevel;
  dmglevelup();
}

template <class Fn>
void shootitem::for_each_projectile(Fn&& fn) {
  for (const engine::ObjectRef& entry : bullet) {
    // Empty entries and objects without a projectile component are passed over.
    if (!entry) continue;
    if (auto* shot = entry->get<combat::bullet>()) fn(*shot);
  }
}

// --- the firing cycle

float shootitem::gauge() const {
  // The image's fill is the real gauge whenever there is one, so a change made to the image from
  // elsewhere also changes the charge.
  const engine::Image* image = shootimage.get();
  return image ? image->fill_amount : fill_;
}

void shootitem::set_gauge(float fill) {
  fill_ = fill;
  if (engine::Image* image = shootimage.get()) image->fill_amount = fill;
}

engine::GameObject* shootitem::first_enemy() const {
  engine::GameObject* wave = nullptr;
  const board::itemui* piece = itemui.get();
  const board::mover* controller = piece ? piece->mover.get() : nullptr;
  // A piece with a controller uses that controller's wave parent even if it is null; the host is
  // asked only when there is no controller.
  if (controller) {
    wave = controller->wavepos.get();
  } else if (combat::CombatHost* host = combat::find_combat_host(world())) {
    wave = host->wave_parent();
  }
  return wave && wave->child_count() > 0 ? wave->child(0) : nullptr;
}

void shootitem::update() {
  if (!shooting) return;
  // A negative rate or time step must not drain the gauge.
  float step = std::max(0.0f, imagespeed * world().delta_time());
  float fill = gauge();
  // A gauge filled by equal steps is full at the step it was meant to be, whatever the rounding.
  set_gauge(1 - fill <= step * kFullTolerance ? 1.0f : fill + step);
  // The exact comparison works because set_gauge was given 1.0 itself when full, and a smaller sum
  // otherwise. At rate 1 and frames of 0.25 s, the fourth frame fills it.
  if (gauge() != 1) return;
  engine::GameObject* target = first_enemy();
  // With no unit to shoot at the gauge stays full, so the weapon fires in the first frame that has
  // one.
  if (!target) return;
  set_gauge(0);
  effects::play_shot(itemnum);
  engine::Random& random = world().random();
  // Both numbers are drawn before the shotgun branch, so every volley takes them whatever the
  // weapon's kind.
  float r1 = random.value();
  float r2 = random.value();
  if (shotgun) {
    shotgunon();
    return;
  }
  engine::Vec3 at = target->transform().position();
  engine::GameObject* first = launch();
  // r1 decides on a second shot and r2 on criticals. r2 serves both shots, so a pair is critical
  // together or not at all.
  if (r1 < multichance) {
    if (r2 < critchance) mark_critical(first);
    aim(first, at);
    advance();
    // The draw gives 0 or 1, an even chance of left or right.
    float offset = random.range(0, 2) == 0 ? -kShotOffset : kShotOffset;
    engine::GameObject* second = launch();
    if (r2 < critchance) mark_critical(second);
    aim(second, at + engine::Vec3{offset, 0, 0});
  } else {
    if (r2 < critchance) mark_critical(first);
    aim(first, at);
  }
  advance();
}

void shootitem::shotgunon() {
  engine::GameObject* target = first_enemy();
  // Without a unit the fan goes straight ahead of the weapon.
  engine::Vec3 at = target ? target->transform().position() : transform().position() + transform().forward();
  aim(launch(), at);
  advance();
  aim(launch(), at + engine::Vec3{-kShotOffset, 0, 0});
  advance();
  aim(launch(), at + engine::Vec3{kShotOffset, 0, 0});
  advance();
}

// A null result is allowed: aim and mark_critical ignore it, and the caller still advances past
// the entry.
engine::GameObject* shootitem::launch() {
  if (bullet.empty()) return nullptr;
  if (bulletnum < 0 || bulletnum >= int(bullet.size())) bulletnum = 0;
  engine::GameObject* shot = bullet[size_t(bulletnum)].get();
  if (!shot) return nullptr;
  // Once detached, the local rotation and scale set below are the world ones, so the board's own
  // turn and size no longer affect the shot.
  shot->set_parent(nullptr, true);
  shot->transform().set_local_rotation(engine::Quat{});
  shot->transform().set_local_scale(engine::Vec3::one());
  shot->set_active(true);
  return shot;
}

void shootitem::aim(engine::GameObject* shot, engine::Vec3 point) {
  if (shot) shot->transform().look_at(point);
}

void shootitem::mark_critical(engine::GameObject* shot) {
  if (!shot) return;
  if (auto* projectile = shot->get<combat::bullet>()) projectile->criter = true;
}

void shootitem::advance() {
  if (bullet.empty()) return;
  // Wraps to 0 after the last entry: in a pool of 5, index 4 is followed by 0.
  bulletnum = bulletnum + 1 >= int(bullet.size()) ? 0 : bulletnum + 1;
}

}  // namespace combat
