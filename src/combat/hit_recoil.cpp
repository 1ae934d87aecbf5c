/*
 * Compares the unit's health with the value of the frame before and plays the state on a drop, so
 * several hits within one frame give one flinch.
 */
#include "combat/hit_recoil.h"

#include "combat/enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace combat {

namespace {

constexpr const char* kRecoil = "recoil";

}  // namespace

void HitRecoil::start() {
  // Starting from the current health keeps the first update from taking it for a change.
  if (const enemy* unit = in_parents<enemy>()) last_hp_ = unit->hp;
}

void HitRecoil::update() {
  const enemy* unit = this->unit();
  if (!unit) return;
  // A killing hit gives no flinch, since the unit is already dead when this looks.
  if (unit->hp < last_hp_ && !unit->dead) {
    if (engine::Animator* animator = get<engine::Animator>()) animator->play(kRecoil);
  }
  last_hp_ = unit->hp;
}

const enemy* HitRecoil::unit() {
  const engine::World& w = world();
  // The parent search is repeated only when one of these two world counters has moved; their
  // initial values force the first search.
  const bool same_world =
      w.components_added() == unit_found_at_components_ && w.hierarchy_order_version() == unit_found_at_order_;
  if (!unit_ || !same_world) {
    unit_ = in_parents<enemy>();
    unit_found_at_components_ = w.components_added();
    unit_found_at_order_ = w.hierarchy_order_version();
  }
  return unit_.get();
}

}  // namespace combat
