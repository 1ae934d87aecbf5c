/*
 * Puts a match's stakes into the store and later settles them as won or lost. The live stage
 * marker connects the steps: it is set with the stake, cleared by each settlement and checked when
 * a match was left. Each settlement opens one transaction around its loads and saves, so its
 * changes belong together.
 */
#include "progress/match_settlement.h"

#include <cstdint>
#include <string>

#include "engine/core/saturating.h"
#include "engine/store/preference_store.h"
#include "progress/direct_keys.h"
#include "progress/level_loader.h"
#include "progress/usable_values.h"

namespace progress {

namespace {

const std::string kStageKey(live_stake_key);

void raise_game_finish(LevelLoader& loader) {
  loader.Loadgf();
  loader.gamefinish = 1;
  loader.Savegf();
}

void end_stake() { engine::prefs().set_int(kStageKey, 0); }

void settle_lost_stake(LevelLoader& loader) {
  raise_game_finish(loader);
  loader.Loadtmpkey();
  loader.tmpkey = 0;
  loader.Savetmpkey();
  loader.Loadtmptrophy();
  loader.LoadTrophy();
  // Subtracted in 64 bits so that it cannot overflow. With 100 trophies and 10 at stake, 90 are
  // left and 91 stored; with 5 against 10 the result is negative and the 5 stay.
  int64_t left = static_cast<int64_t>(loader.trophy) - loader.tmptrophy;
  if (left >= 0) {
    loader.trophy = engine::saturate(left + 1);
    loader.SaveTrophy();
  }
  end_stake();
}

}  // namespace

void put_at_stake(LevelLoader& loader, int stage, const Stake& stake) {
  loader.Loadtmptrophy();
  loader.tmptrophy = stake.trophies;
  loader.Savetmptrophy();
  loader.Loadtmpkey();
  loader.tmpkey = stake.keys;
  loader.Savetmpkey();
  loader.Loadtmpgem();
  loader.tmpgem = stake.gems;
  loader.Savetmpgem();
  // The stage must be 1 or more, since live_stake_stage() reads anything lower as no stake.
  engine::prefs().set_int(kStageKey, stage);
}

// A damaged marker (another kind, below 0) counts as no stake: nothing is taken on a guess.
int live_stake_stage() {
  const int stage = usable_int(engine::prefs(), kStageKey, 0).value_or(0);
  return stage > 0 ? stage : 0;
}

void settle_lost(LevelLoader& loader) {
  engine::PrefsTransaction together(engine::prefs());
  settle_lost_stake(loader);
}

Winnings settle_won(LevelLoader& loader) {
  engine::PrefsTransaction together(engine::prefs());
  raise_game_finish(loader);
  loader.Loadtmpgem();
  loader.Loadtmpkey();
  loader.Loadtmptrophy();
  // Copied before the pending gems and keys are set to 0 below, or the caller would be told of no
  // winnings.
  Winnings won{loader.tmpgem, loader.tmpkey, loader.tmptrophy};
  loader.Loadgem();
  loader.gem = engine::saturating_add(loader.gem, loader.tmpgem);
  loader.Savegem();
  loader.Loadkey();
  loader.key = engine::saturating_add(loader.key, loader.tmpkey);
  loader.Savekey();
  loader.tmpgem = 0;
  loader.Savetmpgem();
  loader.tmpkey = 0;
  loader.Savetmpkey();
  loader.LoadTrophy();
  loader.trophy = engine::saturating_add(loader.trophy, loader.tmptrophy);
  loader.SaveTrophy();
  loader.LoadLevel();
  loader.level = engine::saturating_add(loader.level, 1);
  // Winning at level 16 gives 17, which is past the last and becomes 2.
  if (loader.level > kLastMatchLevel) loader.level = kLevelAfterLast;
  loader.SaveLevel();
  end_stake();
  return won;
}

bool settle_left_match(LevelLoader& loader) {
  // Settling clears the marker, so a second call stops here and the loss is not taken twice.
  if (live_stake_stage() == 0) return false;
  engine::PrefsTransaction together(engine::prefs());
  settle_lost_stake(loader);
  return true;
}

}  // namespace progress
