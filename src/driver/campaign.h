#pragma once
// The campaign table: from a fresh store the auto-player plays battles through the menu, as a player
// does, spending what it wins and playing a match now and then, and the battles are summed up by
// stretches of ten.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace driver {

struct CampaignStretch {
  int first_battle = 0;  // counted from 1
  int battles = 0;
  int wins = 0;
  int level = 0;  // "flevel" when the stretch's last battle is over
  long gems_earned = 0;
  long gems_spent = 0;
  long keys_earned = 0;
  long keys_spent = 0;
  int upgrades = 0;  // deck upgrades, skills, tree nodes and base health bought
  int matches = 0;
  int matches_won = 0;
  double seconds = 0;  // of game time
};

struct CampaignRequest {
  int battles = 100;
  uint64_t seed = 1;
  // Told after each battle: the battles played so far and the player's level.
  std::function<void(long played, int level)> progress;
};

inline constexpr int kBattlesPerStretch = 10;

// Installs a memory store of its own and puts the previous store back at the end. Throws
// engine::DataError where the campaign stops before its last battle.
std::vector<CampaignStretch> campaign_table(const CampaignRequest& request);

std::string campaign_text(const std::vector<CampaignStretch>& table);
nlohmann::json campaign_json(const std::vector<CampaignStretch>& table);

}  // namespace driver
