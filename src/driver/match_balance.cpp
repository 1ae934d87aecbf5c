/*
 * Plays batches of matches and averages each batch into a row, one for each pairing of stage and
 * pace: 4 stages and 3 paces make 12 rows. Within a row, each match gets an empty store of its
 * own, so nothing one match saves reaches the next.
 */
#include "driver/match_balance.h"

#include <cstdio>
#include <memory>

#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "game/match_player.h"

namespace driver {

namespace {

constexpr int kStages = 4;
constexpr float kPaces[] = {4.5f, 6.0f, 8.0f};
constexpr int kMistakeOneIn = 10;

MatchBalance row(int stage, float pace, int runs, uint64_t seed) {
  MatchBalance row{stage, pace, kMistakeOneIn};
  for (int k = 0; k < runs; ++k) {
    auto previous = engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
    // The seed depends on k alone, so the rows share their seeds: from seed 100, three runs use
    // 100, 101 and 102 at each stage and pace.
    game::MatchResult result = game::play_match(stage, {pace, kMistakeOneIn}, seed + static_cast<uint64_t>(k));
    engine::install_prefs(std::move(previous));
    ++row.runs;
    row.wins += result.won ? 1 : 0;
    row.ours += result.ours;
    // The total covers both sides: 20 served with 12 of them ours leaves 8 for the partner.
    row.theirs += result.total - result.ours;
  }
  // Until here ours and theirs are sums. With no runs they stay 0 and the division is skipped.
  if (row.runs > 0) {
    row.ours /= row.runs;
    row.theirs /= row.runs;
  }
  return row;
}

}  // namespace

std::vector<MatchBalance> match_table(int runs, uint64_t seed) {
  std::vector<MatchBalance> table;
  for (int stage = 1; stage <= kStages; ++stage) {
    for (float pace : kPaces) table.push_back(row(stage, pace, runs, seed));
  }
  return table;
}

std::string match_text(const std::vector<MatchBalance>& table) {
  std::string text = "stage  pace  mistakes  runs  won    you    partner\n";
  char line[120];
  for (const MatchBalance& r : table) {
    const double won = r.runs > 0 ? 100.0 * r.wins / r.runs : 0;
    std::snprintf(line, sizeof line, "%5d  %3.1fs  1 in %-3d  %4d  %4.0f%%  %5.1f  %7.1f\n", r.stage,
                  r.seconds_per_customer, r.mistake_one_in, r.runs, won, r.ours, r.theirs);
    text += line;
  }
  return text;
}

}  // namespace driver
