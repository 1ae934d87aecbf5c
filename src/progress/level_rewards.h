#pragma once
// The level rewards, one every second level, in the order they are handed out. Gems and keys are
// credited when a reward is handed out; the looks and the banner hold from then on, for as long as
// "claimon" counts the reward among those handed out.
#include <span>
#include <string>

namespace progress {

struct LevelReward {
  enum class Kind { Gems, Keys, GoldenCore, CrownFrame, StartingCoins };
  Kind kind;
  int amount;  // gems, keys or coins a battle; 0 for a look
  const char* name;
};

std::span<const LevelReward> level_rewards();
// What the pop-up says of the reward: "+60 gems", "Gold look for the core piece".
std::string level_reward_text(const LevelReward& reward);
// Whether the first `handed_out` rewards include one of `kind`.
bool has_level_reward(int handed_out, LevelReward::Kind kind);

}  // namespace progress
