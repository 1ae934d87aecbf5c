#include "combat/hit_recoil.h"

#include "combat/enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace combat {

namespace {

constexpr const char* kRecoil = "recoil";

}  // namespace

void HitRecoil::start() {
  if (const enemy* unit = in_parents<enemy>()) last_hp_ = unit->hp;
}

void HitRecoil::update() {
  const enemy* unit = in_parents<enemy>();
  if (!unit) return;
  if (unit->hp < last_hp_ && !unit->dead) {
    if (engine::Animator* animator = get<engine::Animator>()) animator->play(kRecoil);
  }
  last_hp_ = unit->hp;
}

}  // namespace combat
