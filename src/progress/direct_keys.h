#pragma once
// The keys that their owners read and write directly, without LevelLoader.
#include <string>
#include <string_view>

namespace progress {

// Prefix followed by the decimal digits of n. Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict,
// an error here) on "literal" + std::to_string(n).
inline std::string numbered_key(std::string_view prefix, int n) {
  std::string key(prefix);
  key += std::to_string(n);
  return key;
}

// Upgrade level of deck item n: "upg1" followed by the decimal digits of n ("upg11", "upg112").
inline std::string upgrade_level_key(int n) { return numbered_key("upg1", n); }
// Gem price of the next upgrade of deck item n: "priceupg" followed by n.
inline std::string upgrade_price_key(int n) { return numbered_key("priceupg", n); }
// Level of skill upgrade n (1 to 3): "skill" followed by n.
inline std::string skill_key(int n) { return numbered_key("skill", n); }
// Key price of the next level of skill upgrade n (1 to 3): "skillprice" followed by n.
inline std::string skill_price_key(int n) { return numbered_key("skillprice", n); }

// Sign of the last trophy change, for the leaderboard's scroll animation.
inline constexpr std::string_view trophy_change_key = "trophyChange";
// The stage (1 and up) whose match stakes are up, from its find button until the match settles them;
// 0 while none are.
inline constexpr std::string_view live_stake_key = "matchstage";

// What the deck upgrade screen and the skill screens seed an absent key with.
inline constexpr int upgrade_level_seed = 1;
inline constexpr int upgrade_price_seed = 50;
inline constexpr int skill_seed = 0;
// Skill upgrade n starts at a price of n + 1 keys.
inline constexpr int skill_price_seed(int n) { return n + 1; }

// How many of each family the game knows: six deck items, three skill upgrades.
inline constexpr int upgradeable_item_count = 6;
inline constexpr int skill_count = 3;

}  // namespace progress
