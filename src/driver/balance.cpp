/*
 * Plays seeded battles with the auto-player, sums their outcomes into one row per level and prints
 * the rows as text or JSON. balance_table either plays the levels in this process through
 * balance_row or forks a child per level, which runs the same balance_row and sends its row back
 * as a JSON array over a pipe. Within a level the battles share one preference store, so what one
 * battle leaves there reaches the next.
 */
#include "driver/balance.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "driver/bot_play.h"
#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "engine/view/screen.h"
#include "game/auto_player.h"
#include "game/battle_report.h"
#include "game/game.h"

namespace driver {

namespace {

constexpr double kLongestBattle = 3600;  // seconds of play

// Follows the battle's coin balance frame by frame: what came in and what went out.
class CoinWatch {
 public:
  // Keeps a reference, so the report must outlive the watch.
  explicit CoinWatch(const game::BattleReport& battle) : battle_(battle) {}

  // The first look takes the balance as a baseline, so opening coins do not count as earned.
  // Balances of 50, 80 and 60 then give 30 earned and 20 spent. Only the net change between looks
  // is seen: 10 gained and 30 spent within one frame count as 20 spent.
  void look() {
    int now = battle_.coins();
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
  const game::BattleReport& battle_;
  int last_ = 0;
  bool seen_ = false;
};

// Until take_means runs, the row's means hold plain sums. The flags add as 0 or 1, and an eased
// win counts under wins, eased and eased_wins alike.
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

// Call once, after the last add_to: a second call would divide again. The counts stay whole, and a
// row without runs is left at its zeros.
void take_means(LevelBalance& row) {
  if (row.runs == 0) return;
  for (double* sum : {&row.waves, &row.base_health, &row.coins_earned, &row.coins_spent, &row.seconds}) {
    *sum /= row.runs;
  }
}

double share(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

// The fields go by position, without names, so row_from_json must read them in this same order; a
// field added here needs its index there.
nlohmann::json row_json(const LevelBalance& row) {
  return {row.level, row.runs,        row.wins,         row.eased,       row.eased_wins, row.unfinished,
          row.waves, row.base_health, row.coins_earned, row.coins_spent, row.seconds};
}

LevelBalance row_from_json(const nlohmann::json& j) {
  LevelBalance row;
  row.level = j.at(0);
  row.runs = j.at(1);
  row.wins = j.at(2);
  row.eased = j.at(3);
  row.eased_wins = j.at(4);
  row.unfinished = j.at(5);
  row.waves = j.at(6);
  row.base_health = j.at(7);
  row.coins_earned = j.at(8);
  row.coins_spent = j.at(9);
  row.seconds = j.at(10);
  return row;
}

// A level played in a child process, whose row comes back over a pipe.
struct LevelJob {
  int level = 0;
  pid_t pid = -1;
  int from_child = -1;
};

// The parent returns at once with the pipe's read end, and finish_level must later be called to
// read it, close it and reap the child. The child never returns from here.
LevelJob start_level(int level, const BalanceRequest& request) {
  int ends[2];
  if (pipe(ends) != 0) throw engine::DataError("cannot start a process for level " + std::to_string(level));
  pid_t pid = fork();
  if (pid < 0) throw engine::DataError("cannot start a process for level " + std::to_string(level));
  if (pid == 0) {
    close(ends[0]);
    int code = 0;
    std::string text;
    try {
      text = row_json(balance_row(level, request.runs, request.seed)).dump();
    } catch (const engine::DataError& e) {
      // An object instead of an array marks a failure, so that the parent can raise the same
      // message on its side.
      text = nlohmann::json{{"error", e.what()}}.dump();
      code = 2;
    }
    // A write may take only part of the text, so it goes on from where the last one stopped.
    for (size_t sent = 0; sent < text.size();) {
      ssize_t n = write(ends[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    close(ends[1]);
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent, whose pending output would otherwise appear twice.
    _exit(code);
  }
  // The parent must drop its own copy of the write end, or its read would never come to the end of
  // the data.
  close(ends[1]);
  return {level, pid, ends[0]};
}

LevelBalance finish_level(LevelJob& job) {
  std::string text;
  char buffer[4096];
  // Reads to the end before waiting for the child: one blocked on a full pipe could not exit, and
  // both processes would hang.
  for (ssize_t n; (n = read(job.from_child, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(job.from_child);
  int status = 0;
  waitpid(job.pid, &status, 0);
  // Parsing without exceptions turns broken or empty text into a discarded value, which is neither
  // object nor array and so fails the check below.
  nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  // Comes before the exit status check, because a child that reports an error also exits with 2
  // and its message would be lost.
  if (answer.is_object() && answer.contains("error")) throw engine::DataError(answer["error"].get<std::string>());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !answer.is_array()) {
    throw engine::DataError("the process playing level " + std::to_string(job.level) + " ended without its row");
  }
  return row_from_json(answer);
}

std::vector<LevelBalance> rows_side_by_side(const std::vector<int>& levels, const BalanceRequest& request) {
  std::vector<LevelBalance> table;
  std::vector<LevelJob> running;
  size_t next = 0;
  while (table.size() < levels.size()) {
    // Tops up the running children to the number of jobs. balance_table comes here only with more
    // than one job, so there is a front job to wait for.
    while (next < levels.size() && running.size() < static_cast<size_t>(request.jobs)) {
      running.push_back(start_level(levels[next++], request));
    }
    // Rows come back in level order: the oldest job is waited for first.
    table.push_back(finish_level(running.front()));
    running.erase(running.begin());
    // Counts whole levels: with 100 runs each, the third row reports 300 battles done.
    if (request.progress) request.progress(static_cast<long>(table.size()) * request.runs, table.back().level);
  }
  return table;
}

}  // namespace

BattleOutcome play_battle(int level, uint64_t seed) {
  engine::PreferenceStore& store = engine::prefs();
  store.set_int("level", level);
  store.set_int("flevel", level);
  BattleOutcome outcome;
  // Read before the boot, so that it tells the state this battle starts from and not what the
  // battle makes of it.
  outcome.eased = store.get_int("lost", 0) == game::easing_defeats();
  engine::World world(seed);
  world.service<engine::Screen>().shown = false;
  game::boot(world, game::kBattleScene);
  game::AutoPlayer player(world);
  const game::BattleReport battle(world);
  // A level without a layout of its own would be played on another's and counted as this one.
  if (level < 0 || level >= battle.layouts()) {
    throw engine::DataError("the battle scene has no layout for level " + std::to_string(level) + " (it has 0 to " +
                            std::to_string(battle.layouts() - 1) + ")");
  }
  CoinWatch coins(battle);
  // Stops after one finished battle or an hour of game time, whichever comes first; in the second
  // case the battle is counted as unfinished.
  BotPlay play{frames_in(kLongestBattle), 1, [&coins](engine::World&) { coins.look(); }};
  outcome.frames = play_with_bot(world, player, play);
  outcome.ended = player.battles_finished() > 0;
  outcome.won = battle.won();
  outcome.waves = battle.waves_reached();
  outcome.base_health = battle.base_health();
  outcome.coins_earned = coins.earned;
  outcome.coins_spent = coins.spent;
  outcome.seconds = world.time();
  return outcome;
}

LevelBalance balance_row(int level, int runs, uint64_t seed, const std::function<void(int played)>& after_battle) {
  // One store for the whole level, so the count of defeats carries over between runs. Each
  // battle's world is gone before the previous store is put back.
  auto previous = engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  LevelBalance row;
  row.level = level;
  for (int k = 0; k < runs; ++k) {
    // With seed 1, three runs play with seeds 1, 2 and 3, the same ones at each level.
    add_to(row, play_battle(level, seed + static_cast<uint64_t>(k)));
    if (after_battle) after_battle(k + 1);
  }
  take_means(row);
  engine::install_prefs(std::move(previous));
  return row;
}

std::vector<LevelBalance> balance_table(const BalanceRequest& request) {
  std::vector<int> levels;
  for (int level = request.first_level; level <= request.last_level; ++level) levels.push_back(level);
  // A single level gains nothing from a process of its own, and playing here allows progress after
  // each battle rather than each level.
  if (request.jobs <= 1 || levels.size() <= 1) {
    std::vector<LevelBalance> table;
    long before = 0;
    for (int level : levels) {
      auto tell = [&](int played) {
        if (request.progress) request.progress(before + played, level);
      };
      table.push_back(balance_row(level, request.runs, request.seed, tell));
      // Carries the battles of finished levels: with 100 runs, the fifth battle of the second
      // level reports 105.
      before += request.runs;
    }
    return table;
  }
  return rows_side_by_side(levels, request);
}

std::string balance_text(const std::vector<LevelBalance>& table) {
  std::string text = "level  runs  won    waves  base hp  coins in  coins out  seconds  eased  eased won\n";
  char line[160];
  for (const LevelBalance& row : table) {
    const std::string unfinished = row.unfinished ? "  (" + std::to_string(row.unfinished) + " unfinished)" : "";
    // The dash is padded to nine characters, the width of the percentage that replaces it, so the
    // columns stay aligned when no battle was eased.
    char eased_won[16] = "        -";
    if (row.eased > 0) std::snprintf(eased_won, sizeof eased_won, "%8.0f%%", 100 * share(row.eased_wins, row.eased));
    std::snprintf(line, sizeof line, "%5d  %4d  %4.0f%%  %5.2f  %7.1f  %8.1f  %9.1f  %7.1f  %5d  %s%s\n", row.level,
                  row.runs, 100 * share(row.wins, row.runs), row.waves, row.base_health, row.coins_earned,
                  row.coins_spent, row.seconds, row.eased, eased_won, unfinished.c_str());
    text += line;
  }
  return text;
}

// Shares are written as fractions from 0 to 1, where balance_text prints percentages.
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
