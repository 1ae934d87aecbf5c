/*
 * Settles a finished match in the store. Both outcomes raise the finish flag inside an open
 * transaction, using a LevelLoader's fields as working copies between load and save. A loss then
 * drops the key stake and may lower the trophies, while a win pays out the stakes and advances the
 * level.
 */
#include "social/match_settlement.h"

#include <cstdint>

#include "engine/core/saturating.h"
#include "engine/store/preference_store.h"
#include "progress/level_loader.h"

namespace social {

namespace {

void raise_game_finish(progress::LevelLoader& loader) {
  loader.Loadgf();
  loader.gamefinish = 1;
  loader.Savegf();
}

}  // namespace

void settle_lost(progress::LevelLoader& loader) {
  engine::PrefsTransaction together(engine::prefs());
  raise_game_finish(loader);
  loader.Loadtmpkey();
  loader.tmpkey = 0;
  loader.Savetmpkey();
  loader.Loadtmptrophy();
  loader.LoadTrophy();
  // Widened so the subtraction cannot overflow. From 10 trophies a stake of 3 leaves 7 and stores
  // 8; from 2, a stake of 5 changes nothing.
  int64_t left = static_cast<int64_t>(loader.trophy) - loader.tmptrophy;
  if (left >= 0) {
    loader.trophy = engine::saturate(left + 1);
    loader.SaveTrophy();
  }
}

Winnings settle_won(progress::LevelLoader& loader) {
  engine::PrefsTransaction together(engine::prefs());
  raise_game_finish(loader);
  loader.Loadtmpgem();
  loader.Loadtmpkey();
  // Copied before the stakes are zeroed below.
  Winnings won{loader.tmpgem, loader.tmpkey};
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
  loader.Loadtmptrophy();
  loader.LoadTrophy();
  loader.trophy = engine::saturating_add(loader.trophy, loader.tmptrophy);
  loader.SaveTrophy();
  loader.LoadLevel();
  loader.level = engine::saturating_add(loader.level, 1);
  // Winning level 16 gives 17, which wraps to 2.
  if (loader.level > kLastMatchLevel) loader.level = kLevelAfterLast;
  loader.SaveLevel();
  return won;
}

}  // namespace social
