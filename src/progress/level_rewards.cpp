/*
 * Holds the fixed list of level rewards, words each one for display and tells whether a count of
 * handed-out rewards reaches a given kind.
 */
#include "progress/level_rewards.h"

#include <algorithm>

namespace progress {

namespace {

using Kind = LevelReward::Kind;

// A reward's position is its meaning in the store: a count of 3 covers the first three rows, so
// reordering changes what existing players hold.
constexpr LevelReward kRewards[] = {
    {Kind::Gems, 60, "Gem pouch"},          {Kind::Keys, 3, "Key ring"},
    {Kind::GoldenCore, 0, "Golden hex"},    {Kind::CrownFrame, 0, "Royal crown"},
    {Kind::StartingCoins, 3, "War banner"},
};

}  // namespace

std::span<const LevelReward> level_rewards() { return kRewards; }

std::string level_reward_text(const LevelReward& reward) {
  const std::string amount = std::to_string(reward.amount);
  switch (reward.kind) {
    case Kind::Gems: return "+" + amount + " gems";
    case Kind::Keys: return "+" + amount + " keys";
    case Kind::GoldenCore: return "A gold look for your core piece";
    case Kind::CrownFrame: return "A crown frame for your picture";
    case Kind::StartingCoins: return "+" + amount + " starting coins every battle";
  }
  return "";
}

bool has_level_reward(int handed_out, Kind kind) {
  const auto rewards = level_rewards();
  // Clamped to the table, so the end iterator stays valid: -2 checks no reward and 9 checks all
  // five.
  const auto count = static_cast<size_t>(std::clamp(handed_out, 0, static_cast<int>(rewards.size())));
  return std::any_of(rewards.begin(), rewards.begin() + static_cast<std::ptrdiff_t>(count),
                     [kind](const LevelReward& reward) { return reward.kind == kind; });
}

}  // namespace progress
