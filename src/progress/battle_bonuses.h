#pragma once
// What the progress earned in the menu gives a battle: the skills, the claimed tree nodes, the deck and
// its item upgrades, the level rewards. Read from the store in one place, once a battle; bonuses of one
// kind add up. A default value gives nothing, as a fresh store does.
#include <array>
#include <vector>

#include "progress/direct_keys.h"

namespace progress {

struct BattleBonuses {
  float damage_taken = 1;  // every hit on the base is multiplied by this
  float fire_rate = 1;     // every weapon's rate is multiplied by this
  int starting_coins = 0;
  int free_rerolls = 0;  // rerolls a battle that cost nothing
  int gem_percent = 0;   // added to a battle's gem reward, rounded down
  int weapon_damage_percent = 0;
  // The upgrade level of deck items 1 to 6 (by `gunnum`); level 1 adds nothing.
  std::array<int, upgradeable_item_count> upgrade_levels{1, 1, 1, 1, 1, 1};
  // The items of the four deck slots, empty slots left out.
  std::vector<int> deck;
  bool golden_core = false;

  // How much a projectile of deck item `gunnum` adds to its damage: its upgrades and the weapon damage
  // bonus, as a fraction of the damage.
  float damage_bonus(int gunnum) const;
  // The gems of a battle that earned `earned`.
  int gems_for(int earned) const;
};

BattleBonuses read_battle_bonuses();

}  // namespace progress
