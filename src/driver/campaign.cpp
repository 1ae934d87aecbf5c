/*
 * Plays one long run of battles, menus and matches with the auto-player and splits what happened
 * into stretches of battles. After each frame CampaignWatch compares the player's counters and,
 * through StoreWatch, the stored values with those of the frame before, and credits the
 * differences to the stretch under way. The run happens on a temporary memory store, which
 * campaign_table swaps in and out, and the table can then be printed as text or JSON.
 */
#include "driver/campaign.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "driver/bot_play.h"
#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "game/auto_player.h"
#include "game/game.h"
#include "game/upgrade_count.h"

namespace driver {

namespace {

constexpr double kLongestBattle = 3600;  // seconds of play, the menu and a match included

// Follows the store frame by frame: what comes into the wallet and goes out, and what is bought.
class StoreWatch {
 public:
  // A look without a stretch only records the starting values, so what the store already holds is
  // not counted as earned or bought.
  StoreWatch() { look(nullptr); }

  // Upgrades are counted from rises alone. The health value is followed apart from
  // upgrades_in_store, and a rise in it counts as one upgrade, whatever its size.
  void look(CampaignStretch* into) {
    const engine::PreferenceStore& store = engine::prefs();
    follow(store.get_int("gem", 0), gems_, into ? &into->gems_earned : nullptr, into ? &into->gems_spent : nullptr);
    follow(store.get_int("key", 0), keys_held_, into ? &into->keys_earned : nullptr,
           into ? &into->keys_spent : nullptr);
    const int upgrades = game::upgrades_in_store();
    if (into && upgrades > upgrades_) into->upgrades += upgrades - upgrades_;
    upgrades_ = upgrades;
    const float health = store.get_float("hp", 0);
    if (into && health > health_) ++into->upgrades;
    health_ = health;
  }

 private:
  // Sees the net change since the last look: a balance going from 40 to 25 to 65 gives 15 spent
  // and 40 earned. Null targets leave just the update of the last value.
  static void follow(int now, int& last, long* earned, long* spent) {
    if (earned && now > last) *earned += now - last;
    if (spent && now < last) *spent += last - now;
    last = now;
  }

  int upgrades_ = 0;
  int gems_ = 0;
  int keys_held_ = 0;
  float health_ = 0;
};

// One row for each stretch begun, so the last may cover fewer battles. If a stretch were ten
// battles, 25 of them would give rows starting at 1, 11 and 21.
std::vector<CampaignStretch> empty_table(int battles) {
  std::vector<CampaignStretch> table;
  for (int first = 1; first <= battles; first += kBattlesPerStretch) {
    CampaignStretch stretch;
    stretch.first_battle = first;
    table.push_back(stretch);
  }
  return table;
}

// Follows the auto-player's counts: a battle goes to its own stretch, and so does the time it takes;
// the menu and a match count for the stretch of the battle before them.
class CampaignWatch {
 public:
  // Both references are kept, so the player and the table must outlive the watch.
  CampaignWatch(const game::AutoPlayer& player, std::vector<CampaignStretch>& table) : player_(player), table_(table) {}

  void look(const engine::World& world) {
    const bool in_battle = world.scene_index() == game::kBattleScene;
    // Only the step into the battle scene starts a battle. Once it is counted, the scene may stay
    // up with its end panel without being taken for a new one.
    if (in_battle && !was_in_battle_) playing_ = true;
    was_in_battle_ = in_battle;
    // Must come before the stretch is chosen: a battle that ended in this frame is then counted,
    // and the frame's time and earnings still go to its own stretch.
    count_battles();
    CampaignStretch& stretch = current();
    stretch.matches += player_.matches_finished() - matches_;
    stretch.matches_won += player_.matches_won() - matches_won_;
    matches_ = player_.matches_finished();
    matches_won_ = player_.matches_won();
    store_.look(&stretch);
    stretch.seconds += engine::World::kDefaultFrame;
  }

 private:
  void count_battles() {
    while (battles_ < player_.battles_finished()) {
      ++battles_;
      playing_ = false;
      CampaignStretch& ended = stretch_of(battles_);
      ++ended.battles;
      // Compares the win total with the one at the last counted battle, which adds 1 for a win and
      // 0 for a defeat.
      ended.wins += player_.battles_won() > wins_;
      wins_ = player_.battles_won();
      // Overwritten by each battle, so the stretch ends up with the level stored when its last
      // battle was counted.
      ended.level = engine::prefs().get_int("flevel", 0);
    }
  }

  // The end panel of a battle still counts for it.
  CampaignStretch& current() { return stretch_of(playing_ ? battles_ + 1 : battles_); }

  // Battles are counted from 1; the menu before the first belongs to the first stretch.
  CampaignStretch& stretch_of(int battle) {
    // Battle 0, the menu before the first battle, is raised to index 0, and the upper bound keeps
    // a number past the table in the last stretch.
    const size_t index = static_cast<size_t>(std::max(battle - 1, 0) / kBattlesPerStretch);
    return table_[std::min(index, table_.size() - 1)];
  }

  const game::AutoPlayer& player_;
  std::vector<CampaignStretch>& table_;
  StoreWatch store_;
  int battles_ = 0;
  int wins_ = 0;
  int matches_ = 0;
  int matches_won_ = 0;
  bool was_in_battle_ = false;
  bool playing_ = false;  // a battle is under way, not yet counted
};

std::vector<CampaignStretch> play_campaign(const CampaignRequest& request) {
  std::vector<CampaignStretch> table = empty_table(request.battles);
  engine::World world(request.seed);
  game::boot(world, game::kMenuScene);
  game::AutoPlayer player(world);
  CampaignWatch watch(player, table);
  // After the last battle the menu still credits and spends, up to the next battle's start.
  bool back_in_menu = false;
  int told = 0;
  // The bound is shared by the whole run, so a long battle may use time that shorter ones left
  // over.
  const long most_frames = frames_in(kLongestBattle) * request.battles;
  for (long frame = 0; frame < most_frames; ++frame) {
    player.act();
    world.step();
    const bool all_played = player.battles_finished() >= request.battles;
    if (all_played && world.scene_index() != game::kBattleScene) back_in_menu = true;
    // Returns before the watch looks, so the extra battle that has just begun leaves no trace in
    // the table. Leaving the battle scene must have been seen first, or the last battle's own end
    // panel would end the run.
    if (back_in_menu && world.scene_index() == game::kBattleScene) return table;
    watch.look(world);
    // Reports only when the count has risen, not on each frame.
    if (request.progress && player.battles_finished() > told) {
      told = player.battles_finished();
      request.progress(told, engine::prefs().get_int("flevel", 0));
    }
  }
  // Reached only when the frames run out before the menu after the last battle has been played
  // through.
  throw engine::DataError("the campaign had played " + std::to_string(player.battles_finished()) + " of " +
                          std::to_string(request.battles) + " battles after " + std::to_string(most_frames) +
                          " frames");
}

double share(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0; }

}  // namespace

std::vector<CampaignStretch> campaign_table(const CampaignRequest& request) {
  // The previous store is put back on success and on failure alike. By then play_campaign has
  // returned or thrown, so its world is already destroyed.
  auto previous = engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  try {
    std::vector<CampaignStretch> table = play_campaign(request);
    engine::install_prefs(std::move(previous));
    return table;
  } catch (...) {
    engine::install_prefs(std::move(previous));
    throw;
  }
}

std::string campaign_text(const std::vector<CampaignStretch>& table) {
  std::string text =
      "battles   won    level  gems in  gems out  keys in  keys out  upgrades  matches  matches won  seconds\n";
  char line[200];
  for (const CampaignStretch& s : table) {
    // The range ends at the battles really counted: a stretch starting at 11 with 10 battles reads
    // 11-20.
    const std::string battles = std::to_string(s.first_battle) + "-" + std::to_string(s.first_battle + s.battles - 1);
    std::snprintf(line, sizeof line, "%-8s  %4.0f%%  %5d  %7ld  %8ld  %7ld  %8ld  %8d  %7d  %11d  %7.0f\n",
                  battles.c_str(), 100 * share(s.wins, s.battles), s.level, s.gems_earned, s.gems_spent, s.keys_earned,
                  s.keys_spent, s.upgrades, s.matches, s.matches_won, s.seconds);
    text += line;
  }
  return text;
}

nlohmann::json campaign_json(const std::vector<CampaignStretch>& table) {
  nlohmann::json stretches = nlohmann::json::array();
  for (const CampaignStretch& s : table) {
    // The win rate is a fraction from 0 to 1, or 0 for a stretch without battles, where the text
    // shows a percentage.
    stretches.push_back({{"firstbattle", s.first_battle},
                         {"battles", s.battles},
                         {"winrate", share(s.wins, s.battles)},
                         {"level", s.level},
                         {"gemsearned", s.gems_earned},
                         {"gemsspent", s.gems_spent},
                         {"keysearned", s.keys_earned},
                         {"keysspent", s.keys_spent},
                         {"upgrades", s.upgrades},
                         {"matches", s.matches},
                         {"matcheswon", s.matches_won},
                         {"seconds", s.seconds}});
  }
  return {{"stretches", stretches}};
}

}  // namespace driver
