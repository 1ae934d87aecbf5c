/*
 * Gathers the menu's progress into one BattleBonuses by reading the preference store, partly
 * through a LevelLoader and partly by direct keys. Stored counts of claimed tree nodes and
 * handed-out level rewards are turned into effects by walking the reward tables from the start.
 * Afterwards the struct answers damage and gem questions from its own fields, without going back
 * to the store.
 */
#include "progress/battle_bonuses.h"

#include <cstdint>

#include "engine/core/saturating.h"
#include "engine/store/preference_store.h"
#include "progress/level_loader.h"
#include "progress/level_rewards.h"
#include "progress/skill_effects.h"
#include "progress/tree_rewards.h"
#include "progress/usable_values.h"

namespace progress {

namespace {

constexpr double kDamagePerUpgrade = 0.1f;  // per upgrade level above 1, as the deck screen sells it

int stored_skill(int skill) { return usable_int(engine::prefs(), skill_key(skill), skill_seed).value_or(skill_seed); }

void add_tree_rewards(BattleBonuses& bonuses, int claimed) {
  const auto rewards = tree_rewards();
  // The count claims a prefix of the table; the size bound stops a stored count that is too large,
  // and a negative one gives nothing.
  for (int node = 0; node < claimed && node < static_cast<int>(rewards.size()); ++node) {
    const TreeReward& reward = rewards[static_cast<size_t>(node)];
    switch (reward.kind) {
      case TreeReward::Kind::StartingCoins: bonuses.starting_coins += reward.amount; break;
      case TreeReward::Kind::WeaponDamage: bonuses.weapon_damage_percent += reward.amount; break;
      case TreeReward::Kind::FreeReroll: bonuses.free_rerolls += reward.amount; break;
      case TreeReward::Kind::BattleGems: bonuses.gem_percent += reward.amount; break;
    }
  }
}

void add_level_rewards(BattleBonuses& bonuses, int handed_out) {
  const auto rewards = level_rewards();
  for (int k = 0; k < handed_out && k < static_cast<int>(rewards.size()); ++k) {
    const LevelReward& reward = rewards[static_cast<size_t>(k)];
    if (reward.kind == LevelReward::Kind::StartingCoins) bonuses.starting_coins += reward.amount;
    if (reward.kind == LevelReward::Kind::GoldenCore) bonuses.golden_core = true;
  }
}

std::vector<int> deck_items(LevelLoader& loader) {
  loader.Loaddeck1();
  loader.Loaddeck2();
  loader.Loaddeck3();
  loader.Loaddeck4();
  std::vector<int> items;
  // A negative slot is empty, while 0 is an item: slots 2, -1, 0, 5 give {2, 0, 5}.
  for (int item : {loader.deck1, loader.deck2, loader.deck3, loader.deck4}) {
    if (item >= 0) items.push_back(item);
  }
  return items;
}

}  // namespace

float BattleBonuses::damage_bonus(int gunnum) const {
  int level = 1;
  // Items count from 1 and the array from 0; any other gunnum stays at level 1 and gets just the
  // weapon damage bonus.
  if (gunnum >= 1 && gunnum <= upgradeable_item_count) level = upgrade_levels[static_cast<size_t>(gunnum) - 1];
  // A stored level below 1 is never written by the game; it takes nothing away.
  const double upgrades = level > 1 ? (double(level) - 1.0) * kDamagePerUpgrade : 0.0;
  // Level 4 with 20 percent weapon damage gives about 0.3 + 0.2 = 0.5.
  return float(upgrades + weapon_damage_percent / 100.0);
}

int BattleBonuses::gems_for(int earned) const {
  if (earned <= 0 || gem_percent <= 0) return earned;
  // Widened to 64 bits so the product cannot overflow: 25 gems at 10 percent give 25 + 250 / 100 =
  // 27.
  return engine::saturate(int64_t{earned} + int64_t{earned} * gem_percent / 100);
}

BattleBonuses read_battle_bonuses() {
  BattleBonuses bonuses;
  const float armor = static_cast<float>(skill_percent(Skill::Armor, stored_skill(1)));
  const float reload = static_cast<float>(skill_percent(Skill::Reload, stored_skill(2)));
  bonuses.damage_taken = 1 - armor / 100;
  bonuses.fire_rate = 1 + reload / 100;
  // Assigned, not added, so it must come before add_tree_rewards, whose gem percentages would
  // otherwise be overwritten.
  bonuses.gem_percent = skill_percent(Skill::Fortune, stored_skill(3));
  LevelLoader loader;
  loader.Loadskillt();
  add_tree_rewards(bonuses, loader.skilltree);
  loader.Loadclaim1();
  add_level_rewards(bonuses, loader.claimon);
  for (int item = 1; item <= upgradeable_item_count; ++item) {
    const int level =
        usable_int(engine::prefs(), upgrade_level_key(item), upgrade_level_seed).value_or(upgrade_level_seed);
    bonuses.upgrade_levels[static_cast<size_t>(item) - 1] = level;
  }
  bonuses.deck = deck_items(loader);
  return bonuses;
}

}  // namespace progress
