/*
 * Adds up upgrade counters straight from the preferences and writes nothing back.
 */
#include "game/upgrade_count.h"

#include "engine/store/preference_store.h"
#include "progress/direct_keys.h"

namespace game {

int upgrades_in_store() {
  const engine::PreferenceStore& store = engine::prefs();
  long long sum = store.get_int("skilltree", 0);
  for (int skill = 1; skill <= progress::skill_count; ++skill) sum += store.get_int(progress::skill_key(skill), 0);
  for (int item = 1; item <= progress::upgradeable_item_count; ++item) {
    // An absent key counts as the seed level, the value the upgrade screen would store for it.
    sum += store.get_int(progress::upgrade_level_key(item), progress::upgrade_level_seed);
  }
  return static_cast<int>(sum);
}

}  // namespace game
