#pragma once
// The balance table: the auto-player plays seeded battles at each level and the outcomes are summed up.
// A level's battles run one after another on one store, so that the easing after two defeats comes as
// it comes to a person who keeps losing; before each battle the level is set again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace driver {

struct BattleOutcome {
  bool won = false;
  bool eased = false;     // the battle started with two defeats behind it
  bool ended = false;     // false: it outlasted the bound on a battle's length
  int waves = 0;          // the latest wave started
  float base_health = 0;  // left at the end
  long coins_earned = 0;
  long coins_spent = 0;
  double seconds = 0;  // of game time
  long frames = 0;
};

struct LevelBalance {
  int level = 0;
  int runs = 0;
  int wins = 0;
  int eased = 0;
  int eased_wins = 0;
  int unfinished = 0;
  double waves = 0;  // the means, over the runs
  double base_health = 0;
  double coins_earned = 0;
  double coins_spent = 0;
  double seconds = 0;
};

struct BalanceRequest {
  int first_level = 1;
  int last_level = 16;
  int runs = 100;
  uint64_t seed = 1;  // battle k of a level plays with seed + k
  int jobs = 1;       // levels played side by side, each in a process of its own
  // Told after each battle (with jobs, after each level) how many are done and at which level.
  std::function<void(long battles_done, int level)> progress;
};

// One battle from the battle scene's start on the installed store, with "level" and "flevel" set first.
BattleOutcome play_battle(int level, uint64_t seed);

// Installs a memory store of its own for each level and puts the previous store back at the end. The
// table does not depend on the jobs.
std::vector<LevelBalance> balance_table(const BalanceRequest& request);
// One level's row, on a fresh memory store; `after_battle` is told how many of the runs are done.
LevelBalance balance_row(int level, int runs, uint64_t seed, const std::function<void(int played)>& after_battle = {});

std::string balance_text(const std::vector<LevelBalance>& table);
nlohmann::json balance_json(const std::vector<LevelBalance>& table);

}  // namespace driver
