/*
 * Sells three skills for keys and shows each one's price, effect and pips. start() seeds missing
 * prices and levels, then draws every skill from the store. A purchase updates keys, price and
 * level in one transaction, redraws that skill alone and has the menu refresh its key label.
 */
#include "meta/skillupg.h"

#include <algorithm>
#include <climits>

#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "meta/menu.h"
#include "meta/scene_parts.h"
#include "meta/stored_ints.h"
#include "progress/direct_keys.h"
#include "progress/skill_effects.h"

namespace meta {

void skillupg::describe(engine::Describe<skillupg>& d) {
  d.field("money", &skillupg::money)
      .field("level", &skillupg::level)
      .field("about", &skillupg::about)
      .op("checkmoney", &skillupg::checkmoney)
      .op("upgrade1", &skillupg::upgrade1)
      .op("upgrade2", &skillupg::upgrade2)
      .op("upgrade3", &skillupg::upgrade3);
}

void skillupg::start() { checkmoney(); }

void skillupg::checkmoney() {
  // Existing values survive seeding, so calling this again does not reset bought levels or prices.
  for (int skill = 1; skill <= progress::skill_count; ++skill) {
    meta::seed_int(progress::skill_price_key(skill), progress::skill_price_seed(skill));
    meta::seed_int(progress::skill_key(skill), progress::skill_seed);
  }
  for (int skill = 1; skill <= progress::skill_count; ++skill) show_skill(skill);
}

// Pips are only ever shown here; a level of 0 or below shows none.
void skillupg::show_skill(int skill) {
  // Skills count from 1 and the lists from 0, so skill 3 uses index 2. Each list is checked
  // separately: a short one loses only its own part of the display.
  const size_t k = static_cast<size_t>(skill) - 1;
  if (k < money.size()) {
    meta::write(money[k],
                std::to_string(meta::stored_int(progress::skill_price_key(skill), progress::skill_price_seed(skill))));
  }
  const int bought = meta::stored_int(progress::skill_key(skill), progress::skill_seed);
  if (k < about.size()) meta::write(about[k], progress::skill_effect_text(static_cast<progress::Skill>(skill), bought));
  if (k >= level.size()) return;
  // Level 7 shows all 5 pips, level 2 the first two children.
  const int pips = std::min(bought, kPips);
  for (int b = 1; b <= pips; ++b) engine::show(meta::child_of(level[k], b - 1), true);
}

void skillupg::upgrade1() { upgrade(1); }
void skillupg::upgrade2() { upgrade(2); }
void skillupg::upgrade3() { upgrade(3); }

// The keys, the price and the level change together: a crash in between cannot take the keys alone.
void skillupg::upgrade(int skill) {
  const std::string price_key = progress::skill_price_key(skill);
  const std::string level_key = progress::skill_key(skill);
  meta::seed_int(price_key, progress::skill_price_seed(skill));
  meta::seed_int(level_key, progress::skill_seed);
  {
    engine::PrefsTransaction purchase(engine::prefs());
    levelLoader.Loadkey();
    const int price = meta::stored_int(price_key, progress::skill_price_seed(skill));
    // A price at or below 0 comes only from a damaged store, and would pay keys out.
    if (price <= 0 || levelLoader.key < price) return;
    // The check above leaves a price between 1 and the keys held, so this cannot go below 0.
    levelLoader.key -= price;
    levelLoader.Savekey();
    // With 10 keys, price 4 and level 1, the purchase leaves 6 keys, price 5 and level 2.
    meta::store_int(price_key, engine::saturating_add(price, 1));
    meta::store_int(level_key, engine::saturating_add(meta::stored_int(level_key, progress::skill_seed), 1));
  }
  // Drawn after the transaction's block has closed, from the stored values.
  show_skill(skill);
  if (auto* main = get<menu>()) main->updkey();
}

}  // namespace meta
