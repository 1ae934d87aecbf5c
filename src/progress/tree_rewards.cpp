/*
 * Keeps the fixed list of rewards in claim order and words a single reward for display. Callers
 * get a view of the constant array, which lives as long as the program, so they need not copy it.
 */
#include "progress/tree_rewards.h"

namespace progress {

namespace {

using Kind = TreeReward::Kind;

constexpr TreeReward kRewards[] = {
    {Kind::StartingCoins, 2}, {Kind::WeaponDamage, 5}, {Kind::FreeReroll, 1},    {Kind::StartingCoins, 2},
    {Kind::WeaponDamage, 5},  {Kind::BattleGems, 10},  {Kind::StartingCoins, 3}, {Kind::WeaponDamage, 10},
};

}  // namespace

std::span<const TreeReward> tree_rewards() { return kRewards; }

std::string tree_reward_text(const TreeReward& reward) {
  const std::string amount = std::to_string(reward.amount);
  switch (reward.kind) {
    case Kind::StartingCoins: return "+" + amount + " coins";
    case Kind::WeaponDamage: return "+" + amount + " % damage";
    // An amount of 1 is worded without its number; 2 reads "2 free rerolls".
    case Kind::FreeReroll: return reward.amount == 1 ? "Free reroll" : amount + " free rerolls";
    case Kind::BattleGems: return "+" + amount + " % gems";
  }
  return "";
}

}  // namespace progress
