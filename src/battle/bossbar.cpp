/*
 * Each update sums the health of the current boss group, hides the panel when none of its bosses
 * lives, and otherwise opens the panel if needed and moves the fill toward the share of health
 * left. The arrivals kept between updates supply the full health that the share is measured
 * against.
 */
#include "battle/bossbar.h"

#include <algorithm>
#include <cmath>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "combat/enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace battle {

void bossbar::describe(engine::Describe<bossbar>& d) {
  d.field("starter", &bossbar::starter)
      .field("panel", &bossbar::panel)
      .field("bar", &bossbar::bar)
      .field("bossname", &bossbar::bossname)
      .field("bossicon", &bossbar::bossicon);
}

bossbar::GroupHealth bossbar::group_health() {
  GroupHealth group;
  battle::starter* battle = starter.get();
  battle::wavegen* waves = battle ? battle->wavegen.get() : nullptr;
  if (!waves) return group;
  const auto& spawned = waves->boss_group();
  // A shorter list or a different first boss means another group. When the second test reads
  // spawned[0], the first has already shown that spawned is at least as long as the non-empty
  // arrived_.
  bool new_group = spawned.size() < arrived_.size() || (!arrived_.empty() && !(spawned[0] == arrived_[0].boss));
  if (new_group) arrived_.clear();
  for (size_t i = arrived_.size(); i < spawned.size(); ++i) {
    const combat::enemy* boss = spawned[i].get();
    // Full health is taken once, on arrival. A boss already gone by then is recorded with 0, which
    // keeps both lists aligned by index.
    arrived_.push_back({spawned[i], boss ? std::max(boss->fhp, boss->hp) : 0.0f});
  }
  for (const Arrival& arrival : arrived_) {
    // Added before the skip below, so the fallen still count: with bosses of 100 and 300, the
    // first dead and the second at 150, the share is 150 / 400 = 0.375.
    group.full += arrival.full;
    const combat::enemy* boss = arrival.boss.get();
    if (!boss || boss->dead) continue;
    group.left += std::max(boss->hp, 0.0f);
    if (!group.first) group.first = &boss->object();
  }
  return group;
}

void bossbar::update() {
  engine::GameObject* shown = panel.get();
  if (!shown) return;
  GroupHealth group = group_health();
  if (!group.first) {
    if (shown->active_self()) shown->set_active(false);
    return;
  }
  if (!shown->active_self()) show(group);
  follow(group.full > 0 ? group.left / group.full : 0.0f);
}

// The bar arrives full, with the face and name of the group's first boss.
void bossbar::show(const GroupHealth& group) {
  // Relies on update having found both the panel and a living first boss.
  engine::GameObject& shown = *panel.get();
  shown.set_active(true);
  if (engine::Slider* fill = bar.get()) fill->set_value(1);
  if (engine::Text* name = bossname.get()) name->set_text(group.first->name);
  if (engine::Image* face = bossicon.get()) {
    for (const engine::Shape* look : group.first->all_in_children<engine::Shape>()) {
      if (!look->icon.empty()) {
        face->icon = look->icon;
        break;
      }
    }
  }
  if (auto* entrance = shown.get<engine::Animator>()) entrance->play("bossin");
}

void bossbar::follow(float share) {
  engine::Slider* fill = bar.get();
  if (!fill || !std::isfinite(share)) return;
  float step = kBarSpeed * world().delta_time();
  float gap = share - fill->value;
  // The last step lands exactly on the share instead of swinging around it. With a delta of 0.1 s,
  // a fill of 1 heading for 0.5 goes to 0.9.
  fill->set_value(std::fabs(gap) <= step ? share : fill->value + std::copysign(step, gap));
}

}  // namespace battle
