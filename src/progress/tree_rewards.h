#pragma once
// What each node of the skill tree gives once claimed, from the first node to claim to the last. Every
// claimed node's reward holds for every later battle, and rewards of one kind add up.
#include <span>
#include <string>

namespace progress {

struct TreeReward {
  enum class Kind { StartingCoins, WeaponDamage, FreeReroll, BattleGems };
  Kind kind;
  int amount;  // coins, whole percent, or rerolls a battle
};

// In claim order: the first element is the first node to claim.
std::span<const TreeReward> tree_rewards();
// What a node says beside it, short enough for the tree: "+2 coins", "+5 % damage".
std::string tree_reward_text(const TreeReward& reward);

}  // namespace progress
