#include "battle/pending_rewards.h"

#include "engine/core/saturating.h"
#include "engine/store/preference_store.h"

namespace battle {

// All four writes land together: a crash between them neither loses the rewards nor pays them twice.
void bank_pending_rewards(progress::LevelLoader& loader) {
  engine::PrefsTransaction together(engine::prefs());
  loader.Loadtmpgem();
  loader.Loadgem();
  loader.gem = engine::saturating_add(loader.gem, loader.tmpgem);
  loader.Savegem();
  loader.tmpgem = 0;
  loader.Savetmpgem();
  loader.Loadtmpkey();
  loader.Loadkey();
  loader.key = engine::saturating_add(loader.key, loader.tmpkey);
  loader.Savekey();
  loader.tmpkey = 0;
  loader.Savetmpkey();
}

}  // namespace battle
