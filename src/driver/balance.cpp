#include "driver/balance.h"

#include <cstdio>
#include <memory>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "driver/bot_play.h"
#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"

namespace driver {

namespace {

constexpr double kLongestBattle = 3600;  // seconds of play
constexpr int kEasingDefeats = wavegen::kEasingDefeats;

// Follows the battle's coin balance frame by frame: what came in and what went out.
class CoinWatch {
 public:
  explicit CoinWatch(const starter& battle) : battle_(battle) {}

  void look() {
    int now = coins();
    if (!seen_) {
      seen_ = true;
      last_ = now;
    }
    if (now > last_) earned += now - last_;
    if (now < last_) spent += last_ - now;
    last_ = now;
  }

  long earned = 0;
  long spent = 0;

 private:
  // The battle finds its wave generator as it starts.
  int coins() const {
    const starter* battle = battle_.get();
    const wavegen* generator = battle ? battle->wavegen.get() : nullptr;
    return generator ? generator->coinstart : 0;
  }

  engine::Ref<starter> battle_;
  int last_ = 0;
  bool seen_ = false;
};

void add_to(LevelBalance& row, const BattleOutcome& battle) {
  ++row.runs;
  row.wins += battle.won;
  row.eased += battle.eased;
  row.eased_wins += battle.eased && battle.won;
  row.unfinished += !battle.ended;
  row.waves += battle.waves;
  row.base_health += battle.base_health;
  row.coins_earned += static_cast<double>(battle.coins_earned);
  row.coins_spent += static_cast<double>(battle.coins_spent);
  row.seconds += battle.seconds;
}

void take_means(LevelBalance& row) {
  if (row.runs == 0) return;
  for (double* sum : {&row.waves, &row.base_health, &row.coins_earned, &row.coins_spent, &row.seconds}) {
    *sum /= row.runs;
  }
}

double share(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

}  // namespace

BattleOutcome play_battle(int level, uint64_t seed) {
  engine::PreferenceStore& store = engine::prefs();
  store.set_int("level", level);
  store.set_int("flevel", level);
  BattleOutcome outcome;
  outcome.eased = store.get_int("lost", 0) == kEasingDefeats;
  engine::World world(seed);
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  const ingame* hud = world.all_of_type<ingame>().at(0);
  const starter* battle = world.all_of_type<starter>().at(0);
  // A level without a layout of its own would be played on another's and counted as this one.
  if (level < 0 || static_cast<size_t>(level) >= battle->levels.size()) {
    throw engine::DataError("the battle scene has no layout for level " + std::to_string(level) + " (it has 0 to " +
                            std::to_string(static_cast<int>(battle->levels.size()) - 1) + ")");
  }
  CoinWatch coins(*battle);
  BotPlay play{frames_in(kLongestBattle), 1, [&coins](engine::World&) { coins.look(); }};
  outcome.frames = play_with_bot(world, player, play);
  outcome.ended = player.battles_finished() > 0;
  outcome.won = hud->done;
  outcome.waves = hud->coincount / ingame::kGemsPerWave;
  outcome.base_health = battle->basehp;
  outcome.coins_earned = coins.earned;
  outcome.coins_spent = coins.spent;
  outcome.seconds = world.time();
  return outcome;
}

std::vector<LevelBalance> balance_table(const BalanceRequest& request) {
  std::vector<LevelBalance> table;
  auto previous = engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  for (int level = request.first_level; level <= request.last_level; ++level) {
    engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
    LevelBalance row;
    row.level = level;
    for (int k = 0; k < request.runs; ++k) add_to(row, play_battle(level, request.seed + static_cast<uint64_t>(k)));
    take_means(row);
    table.push_back(row);
  }
  engine::install_prefs(std::move(previous));
  return table;
}

std::string balance_text(const std::vector<LevelBalance>& table) {
  std::string text = "level  runs  won    waves  base hp  coins in  coins out  seconds  eased  eased won\n";
  char line[160];
  for (const LevelBalance& row : table) {
    std::snprintf(line, sizeof line, "%5d  %4d  %4.0f%%  %5.2f  %7.1f  %8.1f  %9.1f  %7.1f  %5d  %8.0f%%%s\n",
                  row.level, row.runs, 100 * share(row.wins, row.runs), row.waves, row.base_health,
                  row.coins_earned, row.coins_spent, row.seconds, row.eased, 100 * share(row.eased_wins, row.eased),
                  row.unfinished ? "  (unfinished battles)" : "");
    text += line;
  }
  return text;
}

nlohmann::json balance_json(const std::vector<LevelBalance>& table) {
  nlohmann::json levels = nlohmann::json::array();
  for (const LevelBalance& row : table) {
    levels.push_back({{"level", row.level},
                      {"runs", row.runs},
                      {"winrate", share(row.wins, row.runs)},
                      {"waves", row.waves},
                      {"basehp", row.base_health},
                      {"coinsearned", row.coins_earned},
                      {"coinsspent", row.coins_spent},
                      {"seconds", row.seconds},
                      {"eased", row.eased},
                      {"easedwinrate", share(row.eased_wins, row.eased)},
                      {"unfinished", row.unfinished}});
  }
  return {{"levels", levels}};
}

}  // namespace driver
